/*
 * Both palettes are parsed on the first call, whichever is asked for, and later calls return
 * references to the same two objects.
 */
#include "ui/ColorMgr.h"

#include "economy/ToolMgr.h"

const ColorMgr::ButtonColors& ColorMgr::Buy(bool can) {
    // The values follow the field order of ButtonColors; as all four are Vec4, a swapped pair
    // would still compile.
    static const ButtonColors yes{ToolMgr::HexToColor(IMG_ENABLE), ToolMgr::HexToColor(SHA_ENABLE),
                                  ToolMgr::HexToColor(L_ENABLE), ToolMgr::HexToColor(HALF_ENABLE)};
    static const ButtonColors no{ToolMgr::HexToColor(IMG_DISABLE), ToolMgr::HexToColor(SHA_DISABLE),
                                 ToolMgr::HexToColor(L_DISABLE), ToolMgr::HexToColor(HALF_DISABLE)};
    return can ? yes : no;
}
