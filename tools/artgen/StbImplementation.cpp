// The single home of the stb image reader and writer implementations.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#include <stb_image.h>
#include <stb_image_write.h>
