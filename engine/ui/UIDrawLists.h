#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIBatcher.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

// Draw-list building: refills the draw list of each canvas the layout placed afresh
// (PlacedCanvas::changed; the others keep theirs) with the quads of its graphics, in the layout's
// order, one graphic after another through the batcher. Invariant: each quad carries its colour
// times its graphic's tint, its alpha faded by the canvas groups above, and is left out when no
// alpha is left; inside a mask a quad is cut at the mask's clip rectangle, and an empty clip draws
// nothing; a text on a screen canvas drawn at its own size and unturned has its corner on a whole
// pixel. Screen canvases' lists use a pixel projection without depth test; world canvases' lists
// test depth, and take their projection from the camera that collects them.
class UIDrawLists {
  public:
    // The number of quads drawn afresh.
    int Build(const UILayout& layout);
    void Clear();

  private:
    // Through the batcher, or straight into `direct` when it is given.
    int Draw(const PlacedGraphic& placed, const PlacedCanvas& canvas, DrawList2D* direct);

    UIBatcher batcher_;
    std::vector<UIQuad> scratch_;
};

}  // namespace engine::ui
