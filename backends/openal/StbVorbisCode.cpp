// The web build's copy of the OGG Vorbis decoder: Debian ships its code compiled only for the
// host, so the browser's program compiles it from the same header.
#include <stb_vorbis.h>
