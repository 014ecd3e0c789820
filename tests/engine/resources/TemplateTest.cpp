/*
 * Checks the way from a JSON file to a tree of nodes: the test writes files into a temporary asset
 * folder, loads them by path through the resources object, and instantiates the resulting
 * template. Loaded templates are cached by that object and can be built many times, whole or in
 * part. The tests cover including one template in another, changing the included piece, and what
 * bad input does: broken structure gives null and an error, while a bad field or an unknown
 * component only gives a warning.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

using engine::Node;

namespace {

// Sees, in OnCreate, whether its sibling subtree already exists, and keeps its parameter.
class Probe : public engine::Component {
  public:
    explicit Probe(int parameter) : value(parameter) {}
    int value;
    bool sawChildInCreate = false;

  protected:
    // Find takes a path with slashes, starting at this node. It succeeds here only if the whole
    // subtree below the node was built before OnCreate ran.
    void OnCreate() override { sawChildInCreate = GetNode().Find("child/grandchild") != nullptr; }
};

// Gives each test its own asset folder, resources and scene, and makes the resources current for
// the length of the test. The pointer handed to SetCurrent belongs to the fixture, so the
// destructor clears it before the members go away.
class TemplateTest : public ::testing::Test {
  protected:
    TemplateTest() : resources_(dir_.Path() + "/assets") {
        engine::Resources::SetCurrent(&resources_);
        // The factory captures nothing from the fixture, so it can stay registered after the test
        // ends. A Probe without a "value" gets 0.
        engine::ComponentRegistry::Register("Probe", [](const nlohmann::json& params) {
            return std::make_unique<Probe>(params.value("value", 0));
        });
    }
    ~TemplateTest() override { engine::Resources::SetCurrent(nullptr); }
    // Takes the file name with its .json ending, while LoadTemplate takes the same path without
    // it.
    std::string Asset(const std::string& path) const { return dir_.File("assets/" + path); }

    // The order of these members matters: resources_ is built from the path of dir_, and it is
    // destroyed before the folder object.
    TempDir dir_;
    engine::Resources resources_;
    engine::Scene scene_;
};

}  // namespace

TEST_F(TemplateTest, InstantiatesNamedTreesWithComponents) {
    WriteTextFile(Asset("Prefab/Item/plane.json"), R"({
        "name": "plane", "tag": "Runway", "position": [1, 2, 3], "scale": 2,
        "components": [{"type": "Probe", "value": 7}],
        "children": [
            {"name": "child", "active": false, "rotation": [0, 90, 0],
             "children": [{"name": "grandchild"}]},
            {"name": "ItemRoot"}
        ]})");
    auto prefab = resources_.LoadTemplate("Prefab/Item/plane");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(resources_.LoadTemplate("Prefab/Item/plane"), prefab);  // cached

    Node* parent = scene_.CreateNode("parent");
    Node* plane = prefab->Instantiate(parent);
    EXPECT_EQ(plane->Parent(), parent);
    EXPECT_EQ(plane->Tag(), "Runway");
    EXPECT_EQ(plane->LocalPosition(), engine::Vec3(1, 2, 3));
    // A single number scales all three axes alike.
    EXPECT_EQ(plane->LocalScale(), engine::Vec3(2));
    // Find also reaches children that are switched off.
    EXPECT_FALSE(plane->Find("child")->ActiveSelf());
    EXPECT_NE(plane->Find("ItemRoot"), nullptr);
    auto* probe = plane->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_TRUE(probe->sawChildInCreate);
}

// The fields beside "template" are laid over the included root: the wheel comes out named front,
// moved to z = 1, and still has its own hub.
TEST_F(TemplateTest, IncludesAnotherTemplateWithOverrides) {
    WriteTextFile(Asset("Prefab/Item/wheel.json"),
                  R"({"name": "wheel", "children": [{"name": "hub"}]})");
    WriteTextFile(
        Asset("Prefab/Item/cart.json"),
        R"({"name": "cart", "children": [{"template": "Prefab/Item/wheel", "name": "front", "position": [0, 0, 1]}]})");
    Node* cart = resources_.LoadTemplate("Prefab/Item/cart")->Instantiate(nullptr);
    Node* front = cart->Find("front");
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->Find("hub"), nullptr);
    EXPECT_EQ(front->LocalPosition().z, 1.0f);
}

// Over an included piece, a component of a type the piece has sets that component's parameters
// and a child marked "merge" changes the piece's child of its name; anything else is added.
TEST_F(TemplateTest, AnIncludedPieceCanBeChangedWhereItIsUsed) {
    // The values 1, 2 and 3 mark the three levels of the piece. The window below changes them to
    // 10, 20 and 30, so each level shows whether its override arrived.
    WriteTextFile(Asset("ui/Prefab/Button.json"), R"({"name": "button",
        "components": [{"type": "Probe", "value": 1}],
        "children": [{"name": "label", "components": [{"type": "Probe", "value": 2}],
                      "children": [{"name": "glyph", "components": [{"type": "Probe", "value": 3}]}]}]})");
    WriteTextFile(Asset("ui/Win_Use.json"), R"({"name": "window", "children": [
        {"template": "ui/Prefab/Button", "name": "ok",
         "components": [{"type": "Probe", "value": 10}],
         "children": [{"name": "label", "merge": true, "components": [{"type": "Probe", "value": 20}],
                       "children": [{"name": "glyph", "merge": true,
                                     "components": [{"type": "Probe", "value": 30}]}]},
                      {"name": "label"}]},
        {"name": "plain", "components": [{"type": "Probe", "value": 4}, {"type": "Probe", "value": 5}]}]})");
    Node* window = resources_.LoadTemplate("ui/Win_Use")->Instantiate(nullptr);
    // Lists the Probe values of a node in component order, so both the number of Probes and their
    // parameters can be compared at once.
    auto values = [](Node* node) {
        std::vector<int> found;
        for (const auto& component : node->Components())
            if (auto* probe = dynamic_cast<Probe*>(component.get())) found.push_back(probe->value);
        return found;
    };
    Node* ok = window->Find("ok");
    ASSERT_NE(ok, nullptr);
    // One value and not {1, 10}: the component was changed in place instead of a second one being
    // added.
    EXPECT_EQ(values(ok), std::vector<int>{10});
    ASSERT_EQ(ok->ChildCount(), 2);  // the piece's label, changed, and a new one
    EXPECT_EQ(values(ok->Child(0)), std::vector<int>{20});
    // Both children are named label, and only the first has a glyph, so the path must lead into
    // the changed one.
    EXPECT_EQ(values(ok->Find("label/glyph")), std::vector<int>{30});
    EXPECT_EQ(ok->Child(1)->Name(), "label");
    // This node includes nothing, so there is nothing to merge with, and two components of one
    // type both stay.
    EXPECT_EQ(values(window->Find("plain")), (std::vector<int>{4, 5}));
    // The piece itself is unchanged.
    Node* piece = resources_.LoadTemplate("ui/Prefab/Button")->Instantiate(nullptr);
    // The overrides must not reach the cached piece: its glyph still has 3, not 30.
    EXPECT_EQ(values(piece->Find("label/glyph")), std::vector<int>{3});

    // Only a part, built on its own.
    Node* part = resources_.LoadTemplate("ui/Win_Use")->InstantiatePart("ok/label", window);
    // The path starts below the template's root, so "window" is not part of it. The part hangs
    // directly under the given parent, without the ok node in between.
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Parent(), window);
    // The part is cut from the tree after merging, so it carries the override.
    EXPECT_EQ(values(part->Find("glyph")), std::vector<int>{30});
    EXPECT_EQ(resources_.LoadTemplate("ui/Win_Use")->InstantiatePart("ok/none", window), nullptr);
}

// Each text breaks a different rule, and one broken place, even deep in an included piece, refuses
// the whole template. The second string is a part of the error that must be logged.
TEST_F(TemplateTest, BrokenOrMissingTemplatesGiveNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {R"({"name": "x", "children": {"name": "y"}})", "is not a list"},
        {R"({"name": "x", "components": [{"value": 1}]})", "has no type"},
        {R"({"name": "x", "children": [{"template": "Prefab/none"}]})",
         "missing included template"},
        {R"([1, 2])", "not an object"},
        {R"({"name": "x", "children": [{"template": "ui/Prefab/Piece", "children": [
            {"name": "nothing", "merge": true}]}]})",
         "has no child nothing to merge into"},
    };
    // A valid piece without children, so the last case fails only for want of a child to merge
    // into.
    WriteTextFile(Asset("ui/Prefab/Piece.json"), R"({"name": "piece"})");
    for (const auto& c : cases) {
        WriteTextFile(Asset("ui/Win_Broken.json"), c.text);
        // Every case reuses one path, so the cache is emptied to have the new text read.
        resources_.ClearCache();
        engine::LogCapture log;
        EXPECT_EQ(resources_.LoadTemplate("ui/Win_Broken"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.text;
    }
    engine::LogCapture log;
    EXPECT_EQ(resources_.LoadTemplate("ui/Win_Missing"), nullptr);
    // A missing file asked for directly gives null without a log entry, unlike a missing include,
    // which is an error.
    EXPECT_TRUE(log.Entries().empty());
}

// Fields of the wrong kind keep their defaults with a warning; they never stop the load.
TEST_F(TemplateTest, FieldsOfTheWrongKindKeepTheirDefaults) {
    WriteTextFile(Asset("Prefab/odd.json"),
                  R"({"name": 7, "active": "yes", "tag": [1], "layer": "x", "position": [1, "b", 3],
                      "scale": {"x": 2}, "children": [{"name": "kept"}]})");
    engine::LogCapture log;
    auto odd = resources_.LoadTemplate("Prefab/odd");
    ASSERT_TRUE(odd);
    Node* node = odd->Instantiate(nullptr);
    EXPECT_EQ(node->Name(), "");
    EXPECT_TRUE(node->ActiveSelf());
    // One bad element rejects the whole vector: the result is (0, 0, 0), not (1, 0, 3).
    EXPECT_EQ(node->LocalPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(node->LocalScale(), engine::Vec3(1.0f));
    EXPECT_NE(node->Find("kept"), nullptr);
    // A lower bound, so the test does not depend on the exact number of messages.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 5);
}

TEST_F(TemplateTest, PathsStayInsideTheAssetFolder) {
    // This file exists and is valid, so the null results below come from the path being refused
    // and not from a file that is absent.
    WriteTextFile(dir_.File("outside.json"), R"({"name": "outside"})");
    EXPECT_EQ(resources_.LoadTemplate("../outside"), nullptr);
    // Starting inside the folder does not help: the path goes down one level and up two, which
    // ends outside.
    EXPECT_EQ(resources_.LoadTemplate("Prefab/../../outside"), nullptr);
    EXPECT_EQ(resources_.LoadTemplate("/etc/passwd"), nullptr);
}

TEST_F(TemplateTest, UnknownComponentTypesAreSkippedWithAWarning) {
    WriteTextFile(Asset("Prefab/odd.json"),
                  R"({"name": "odd", "components": [{"type": "NoSuchThing"}]})");
    engine::LogCapture log;
    Node* odd = resources_.LoadTemplate("Prefab/odd")->Instantiate(nullptr);
    // The node is still built; only the unknown component is left out.
    EXPECT_TRUE(odd->Components().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchThing"));
}
