// The parts of stb the engine uses, compiled for the browser. The desktop
// links Debian's libstb.a instead, which holds the same code built natively.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
