// The web build's copy of the picture reader and writer: Debian ships their code compiled only
// for the host, so the browser's program compiles it from the same headers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
