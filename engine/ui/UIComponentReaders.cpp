/*
 * Builds interface components from the JSON parameters of templates. RegisterUIComponents ties
 * each component name to a function that makes the component, lays the parameters over its initial
 * values and hands ownership to the caller. Values are read straight into fields or, where a
 * setter or a check is involved, into a local first, whose start value stands unless Read replaces
 * it. Paths are only stored here, and no node is looked up.
 */
#include "engine/ui/UIComponentReaders.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using nlohmann::json;

using params::Read;
using params::ReadColor;

// Takes the shared base, so images and texts accept the same keys for colour and raycasts.
void ReadGraphic(const json& params, Graphic& graphic) {
    ReadColor(params, "color", graphic.color);
    Read(params, "raycastTarget", graphic.raycastTarget);
}

std::unique_ptr<Component> MakeRectTransform(const json& params) {
    auto rect = std::make_unique<RectTransform>();
    // Stretch is a shorthand read first, so explicit keys override it: with stretch true and only
    // an anchorMax of (1, 0.5) given, anchorMin stays (0, 0), anchorMax becomes (1, 0.5) and
    // sizeDelta stays zero.
    bool stretch = false;
    Read(params, "stretch", stretch);
    if (stretch) {
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
    }
    Read(params, "anchorMin", rect->anchorMin);
    Read(params, "anchorMax", rect->anchorMax);
    Read(params, "pivot", rect->pivot);
    Read(params, "sizeDelta", rect->sizeDelta);
    // Handed to the setter even when the template gives no position, which then means zero.
    Vec2 position(0.0f);
    Read(params, "anchoredPosition", position);
    rect->SetInitialAnchoredPosition(position);
    return rect;
}

std::unique_ptr<Component> MakeCanvas(const json& params) {
    auto canvas = std::make_unique<Canvas>();
    Read(params, "renderMode", canvas->renderMode);
    Read(params, "layer", canvas->layer);
    Read(params, "sortingOrder", canvas->sortingOrder);
    Read(params, "faceCamera", canvas->faceCamera);
    return canvas;
}

std::unique_ptr<Component> MakeImage(const json& params) {
    auto image = std::make_unique<Image>();
    ReadGraphic(params, *image);
    std::string sprite;
    Read(params, "sprite", sprite);
    // An empty name skips both the lookup and the warning. A name that yields no sprite is logged,
    // and the image is still built with the rest of its parameters.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        if (!image->GetSprite()) Log::Warning("Image sprite missing: " + sprite);
    }
    Read(params, "imageType", image->type);
    Read(params, "fillMethod", image->fillMethod);
    Read(params, "fillOrigin", image->fillOrigin);
    // A full fill unless the template says otherwise; the setter is called either way.
    float fill = 1.0f;
    Read(params, "fillAmount", fill);
    image->SetFillAmount(fill);
    Read(params, "fillClockwise", image->fillClockwise);
    Read(params, "preserveAspect", image->preserveAspect);
    Read(params, "borderScale", image->borderScale);
    return image;
}

std::unique_ptr<Component> MakeText(const json& params) {
    auto text = std::make_unique<Text>();
    ReadGraphic(params, *text);
    std::string content;
    Read(params, "text", content);
    text->SetText(content);
    Read(params, "fontSize", text->fontSize);
    Read(params, "fontStyle", text->fontStyle);
    Read(params, "alignment", text->alignment);
    Read(params, "wrap", text->wrap);
    Read(params, "truncate", text->truncate);
    Read(params, "lineSpacing", text->lineSpacing);
    Read(params, "bestFit", text->bestFit);
    Read(params, "minFontSize", text->minFontSize);
    Read(params, "shrinkToFit", text->shrinkToFit);
    Read(params, "minShrink", text->minShrink);
    // Only a template that names a region touches the field, so a text without the key keeps its
    // initial region instead of being pinned to the local's start value.
    if (params.contains("region")) {
        CjkRegion region = CjkRegion::SimplifiedChinese;
        Read(params, "region", region);
        text->region = region;
    }
    // The object itself is the switch: an empty one turns the outline on with the initial colour
    // and width, while true, null or a missing key leaves the flag as it was.
    if (auto outline = params.find("outline"); outline != params.end() && outline->is_object()) {
        text->outline = true;
        ReadColor(*outline, "color", text->outlineColor);
        Read(*outline, "width", text->outlineWidth);
    }
    // Works as the outline does and apart from it, so a text may have both.
    if (auto shadow = params.find("shadow"); shadow != params.end() && shadow->is_object()) {
        text->shadow = true;
        ReadColor(*shadow, "color", text->shadowColor);
        Read(*shadow, "offset", text->shadowOffset);
    }
    return text;
}

std::unique_ptr<Component> MakeButton(const json& params) {
    auto button = std::make_unique<Button>();
    ReadColor(params, "normalColor", button->normalColor);
    ReadColor(params, "pressedColor", button->pressedColor);
    ReadColor(params, "disabledColor", button->disabledColor);
    // The colours are read above, so SetInteractable runs with the template's colours already in
    // place.
    bool interactable = true;
    Read(params, "interactable", interactable);
    button->SetInteractable(interactable);
    return button;
}

std::unique_ptr<Component> MakeInputField(const json& params) {
    auto field = std::make_unique<InputField>();
    // Only the paths are kept; nothing here checks that they lead to a node.
    Read(params, "textPath", field->textPath);
    Read(params, "placeholderPath", field->placeholderPath);
    Read(params, "characterLimit", field->characterLimit);
    Read(params, "readOnly", field->readOnly);
    Read(params, "displayLimit", field->displayLimit);
    Read(params, "promptMessage", field->promptMessage);
    return field;
}

std::unique_ptr<Component> MakeCanvasGroup(const json& params) {
    auto group = std::make_unique<CanvasGroup>();
    float alpha = 1.0f;
    Read(params, "alpha", alpha);
    group->SetAlpha(alpha);
    Read(params, "interactable", group->interactable);
    Read(params, "blocksRaycasts", group->blocksRaycasts);
    return group;
}

// Holds the keys common to linear and grid layouts, so one added here reaches all three registered
// layout groups.
void ReadLayout(const json& params, LayoutGroup& layout) {
    Read(params, "padding", layout.padding);
    Read(params, "childAlignment", layout.childAlignment);
    Read(params, "fitContent", layout.fitContent);
}

// T must derive from LayoutGroup and have spacing and controlChildCrossSize fields; the vertical
// and horizontal groups differ here only in the type made.
template <typename T>
std::unique_ptr<Component> MakeLinearLayout(const json& params) {
    auto layout = std::make_unique<T>();
    ReadLayout(params, *layout);
    Read(params, "spacing", layout->spacing);
    Read(params, "controlChildCrossSize", layout->controlChildCrossSize);
    return layout;
}

std::unique_ptr<Component> MakeGridLayout(const json& params) {
    auto grid = std::make_unique<GridLayoutGroup>();
    ReadLayout(params, *grid);
    Read(params, "cellSize", grid->cellSize);
    Read(params, "spacing", grid->spacing);
    Read(params, "constraint", grid->constraint);
    Read(params, "constraintCount", grid->constraintCount);
    return grid;
}

std::unique_ptr<Component> MakeScrollRect(const json& params) {
    auto scroll = std::make_unique<ScrollRect>();
    // The template keys are content and viewport while the fields end in Path: renaming a field
    // leaves templates alone, renaming a key breaks them.
    Read(params, "content", scroll->contentPath);
    Read(params, "viewport", scroll->viewportPath);
    Read(params, "horizontal", scroll->horizontal);
    Read(params, "vertical", scroll->vertical);
    Read(params, "movementType", scroll->movementType);
    Read(params, "elasticity", scroll->elasticity);
    Read(params, "inertia", scroll->inertia);
    Read(params, "decelerationRate", scroll->decelerationRate);
    return scroll;
}

std::unique_ptr<Component> MakeRecyclingList(const json& params) {
    auto list = std::make_unique<RecyclingList>();
    Read(params, "rowHeight", list->rowHeight);
    Read(params, "spacing", list->spacing);
    Read(params, "paddingTop", list->paddingTop);
    Read(params, "paddingBottom", list->paddingBottom);
    // Only the reference to the row template is stored; no rows are made here.
    Read(params, "rowTemplate", list->rowTemplate);
    return list;
}

}  // namespace

// The strings are the names templates use, so they must stay as they are even if a class is
// renamed.
void RegisterUIComponents() {
    ComponentRegistry::Register("RectTransform", MakeRectTransform);
    ComponentRegistry::Register("Canvas", MakeCanvas);
    ComponentRegistry::Register("Image", MakeImage);
    ComponentRegistry::Register("Text", MakeText);
    ComponentRegistry::Register("Button", MakeButton);
    ComponentRegistry::Register("CanvasGroup", MakeCanvasGroup);
    ComponentRegistry::Register("InputField", MakeInputField);
    ComponentRegistry::Register("VerticalLayoutGroup", MakeLinearLayout<VerticalLayoutGroup>);
    ComponentRegistry::Register("HorizontalLayoutGroup", MakeLinearLayout<HorizontalLayoutGroup>);
    ComponentRegistry::Register("GridLayoutGroup", MakeGridLayout);
    // A mask has no parameters, so its JSON is ignored.
    ComponentRegistry::Register("RectMask",
                                [](const json&) { return std::make_unique<RectMask>(); });
    ComponentRegistry::Register("ScrollRect", MakeScrollRect);
    ComponentRegistry::Register("RecyclingList", MakeRecyclingList);
}

}  // namespace engine::ui
