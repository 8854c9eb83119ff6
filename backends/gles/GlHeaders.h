#pragma once

// OpenGL ES 3.0 only: the same calls exist in WebGL 2, so this backend builds for browsers too.
#include <GLES3/gl3.h>
