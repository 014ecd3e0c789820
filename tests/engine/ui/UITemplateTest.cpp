/*
 * Checks that interface components written as JSON come out of a template with the values the text
 * gives them. Each test parses a string, instantiates the result with no parent and reads the
 * components' fields back from the node tree. The log is captured only after the parse, so the
 * warnings looked at are those of the instantiation. Well-formed parameters must raise none, while
 * unusable ones must each raise one and leave the default in place.
 */
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/EngineOnlyFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// In a raw string the \n of the title stays two characters, so it is the JSON parser that turns it
// into a line break. ScrollRect names its content by the name of a child that comes later in the
// text, so the reference can only resolve once the children exist.
const char* kWindow = R"({
  "name": "Win_Test",
  "components": [
    {"type": "Canvas", "layer": "Modal", "sortingOrder": 2},
    {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}
  ],
  "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -40], "sizeDelta": [-20, 300]},
      {"type": "Image", "sprite": "UI/panel_round", "imageType": "Sliced", "color": "#FFEEDD80",
       "borderScale": 0.5}]},
    {"name": "Bar", "components": [
      {"type": "RectTransform", "stretch": true},
      {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top",
       "fillAmount": 0.3, "fillClockwise": false, "raycastTarget": false}]},
    {"name": "Title", "components": [
      {"type": "RectTransform"},
      {"type": "Text", "text": "Hello\nWorld", "fontSize": 40, "fontStyle": "Bold",
       "alignment": "UpperRight", "bestFit": true, "minFontSize": 12, "region": "Japanese",
       "outline": {"color": "#000000", "width": 3}, "shadow": {"offset": [1, -3]}}]},
    {"name": "Ok", "components": [
      {"type": "RectTransform"}, {"type": "Image"},
      {"type": "Button", "pressedColor": [0.5, 0.5, 0.5], "interactable": false}]},
    {"name": "Scroll", "components": [
      {"type": "RectTransform"}, {"type": "RectMask"},
      {"type": "ScrollRect", "content": "Content", "horizontal": true, "vertical": false,
       "movementType": "Clamped", "inertia": false},
      {"type": "RecyclingList", "rowHeight": 80, "spacing": 4, "rowTemplate": "ui/Prefab/row"}],
     "children": [
      {"name": "Content", "components": [
        {"type": "RectTransform"},
        {"type": "GridLayoutGroup", "cellSize": [90, 60], "spacing": [5, 6],
         "constraint": "FixedColumnCount", "constraintCount": 3, "fitContent": true},
        {"type": "VerticalLayoutGroup", "spacing": 7, "padding": [1, 2, 3, 4],
         "childAlignment": "MiddleCenter", "controlChildCrossSize": true}]}]}
  ]
})";

}  // namespace

class UITemplateTest : public EngineOnlyFixture {};

// The groups of checks follow the order of the template's nodes, from the root through its
// children down to the scroll content.
TEST_F(UITemplateTest, InterfaceComponentsReadTheirParameters) {
    std::string error;
    auto parsed = Template::Parse("ui/Win_Test", kWindow, error);
    ASSERT_TRUE(parsed) << error;
    LogCapture log;
    Node* root = parsed->Instantiate(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->layer, CanvasLayer::Modal);
    EXPECT_EQ(canvas->sortingOrder, 2);
    // The root lists no RectTransform, so this one has to be added while its components are built.
    EXPECT_TRUE(root->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->blocksRaycasts);

    Node* panel = root->Find("Panel");
    auto* rect = panel->GetComponent<RectTransform>();
    EXPECT_EQ(rect->pivot, Vec2(0.5f, 1));
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, -40));
    // The anchors span the parent's width, so the width is the parent's plus sizeDelta.x: 750 - 20
    // = 730. Vertically both anchors are at 1, so the height is sizeDelta.y itself, 300.
    EXPECT_EQ(rect->Size(), Vec2(750 - 20, 300));
    auto* image = panel->GetComponent<ui::Image>();
    ASSERT_TRUE(image->GetSprite());
    // A texture other than 0 shows that the sprite's name led to a loaded image and not just to a
    // sprite object.
    EXPECT_NE(image->GetSprite()->texture, 0);
    EXPECT_EQ(image->type, ui::Image::Type::Sliced);
    // The last two of the eight hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(image->color.w, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(image->borderScale, 0.5f);

    auto* bar = root->Find("Bar")->GetComponent<ui::Image>();
    // The template gives only "stretch": true here, which has to put the far anchor in the
    // parent's far corner.
    EXPECT_EQ(root->Find("Bar")->GetComponent<RectTransform>()->anchorMax, Vec2(1, 1));
    EXPECT_EQ(bar->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(bar->fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);
    EXPECT_FALSE(bar->fillClockwise);
    EXPECT_FALSE(bar->raycastTarget);

    auto* text = root->Find("Title")->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "Hello\nWorld");
    EXPECT_EQ(text->fontStyle, FontStyle::Bold);
    EXPECT_EQ(text->alignment, TextAnchor::UpperRight);
    EXPECT_TRUE(text->bestFit);
    EXPECT_EQ(text->region, CjkRegion::Japanese);
    // One "outline" object fills separate fields: its presence turns the flag on and its width
    // goes to outlineWidth. The shadow works the same way.
    EXPECT_TRUE(text->outline);
    EXPECT_FLOAT_EQ(text->outlineWidth, 3);
    EXPECT_TRUE(text->shadow);
    EXPECT_EQ(text->shadowOffset, Vec2(1, -3));

    auto* button = root->Find("Ok")->GetComponent<Button>();
    EXPECT_FALSE(button->Interactable());
    // The colour was given as three numbers, so the alpha is filled in as 1.
    EXPECT_EQ(button->pressedColor, Vec4(0.5f, 0.5f, 0.5f, 1));

    Node* scrollNode = root->Find("Scroll");
    EXPECT_TRUE(scrollNode->GetComponent<RectMask>());
    auto* scroll = scrollNode->GetComponent<ScrollRect>();
    // The name "Content" must have become a pointer to that very child's transform.
    EXPECT_EQ(scroll->Content(), root->Find("Scroll/Content")->GetComponent<RectTransform>());
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    auto* list = scrollNode->GetComponent<RecyclingList>();
    EXPECT_FLOAT_EQ(list->rowHeight, 80);
    EXPECT_EQ(list->rowTemplate, "ui/Prefab/row");

    Node* content = root->Find("Scroll/Content");
    // Both layout groups sit on this one node and both have a "spacing" key, a pair for the grid
    // and a single number for the column, so each must read its own.
    auto* grid = content->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize, Vec2(90, 60));
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);
    EXPECT_TRUE(grid->fitContent);
    auto* column = content->GetComponent<VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(column->spacing, 7);
    EXPECT_EQ(column->padding, Vec4(1, 2, 3, 4));
    EXPECT_EQ(column->childAlignment, TextAnchor::MiddleCenter);
}

// One bad value must not stop the rest: all four are reported from a single instantiation, and
// both components still exist afterwards.
TEST_F(UITemplateTest, BadParametersWarnAndKeepTheirDefaults) {
    std::string error;
    // The JSON itself is well formed, so the parse succeeds. The values fail in different ways: an
    // unknown layer name, a sprite that cannot be found, a string where a number belongs and a
    // colour in no accepted form.
    auto parsed = Template::Parse("ui/Win_Bad", R"({"components": [
        {"type": "Canvas", "layer": "Sideways"},
        {"type": "Image", "sprite": "UI/none_such", "fillAmount": "full", "color": "red"}]})",
                                  error);
    ASSERT_TRUE(parsed) << error;
    LogCapture log;
    Node* root = parsed->Instantiate(nullptr);
    // The first two warnings are recognised by the bad value they quote, the last two by the key
    // that held it.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sideways"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/none_such"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fillAmount"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "color"));
    EXPECT_EQ(root->GetComponent<Canvas>()->layer, CanvasLayer::Normal);
    auto* image = root->GetComponent<ui::Image>();
    // The defaults are a full image, opaque white, with no sprite.
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    EXPECT_EQ(image->color, Vec4(1.0f));
    EXPECT_FALSE(image->GetSprite());
}
