// The one place the stb libraries' code is compiled. The rectangle packer comes first so that
// the font rasteriser uses it too.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
