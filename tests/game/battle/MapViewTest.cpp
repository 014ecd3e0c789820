// The chart's scenery as the map camera scrolls: the water under the view is never missing, the
// props come round again ahead, the route stays drawn where the camera looks, and only the
// current carrier model's looks show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/MapView.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

// How far ahead of the camera's z the map camera sees the sea (60° down, 60° wide, 100 high).
constexpr float kViewAhead = 173.0f;

class MapViewTest : public EngineFixture {
  protected:
    MapView Bind(int model, int world) {
        auto found = engine::Resources::Current().LoadTemplate("Prefab/Map/Map");
        EXPECT_NE(found, nullptr);
        chart_ = found ? found->Instantiate(nullptr) : nullptr;
        MapView view;
        view.SetScene(chart_, model, world);
        return view;
    }
    // Whether the shown tiles, each reaching from `skirt` behind its place to `length` ahead of it,
    // cover [from, to].
    static bool WaterCovers(Node* tiles, float length, float from, float to) {
        constexpr float skirt = 150.0f;
        float reached = from;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < tiles->ChildCount(); ++i) {
                Node* tile = tiles->Child(i);
                float start = tile->LocalPosition().z;
                if (tile->ActiveSelf() && start - skirt <= reached && start + length > reached)
                    reached = start + length;
            }
        return reached >= to;
    }
    Node* chart_ = nullptr;
};

TEST_F(MapViewTest, TheWaterUnderTheViewIsNeverMissing) {
    struct Case {
        int model, world;
        float length;
    };
    for (const Case& c : {Case{1, 1, 1200}, Case{2, 2, 1200}, Case{3, 3, 1536}}) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        MapView view = Bind(c.model, c.world);
        ASSERT_NE(view.waterRoot, nullptr);
        EXPECT_FLOAT_EQ(view.waterDis, c.length);
        for (float z = -58.5f; z < 8000.0f; z += 37.0f) {
            view.RefreshBG(z);
            ASSERT_TRUE(WaterCovers(view.waterRoot, c.length, z, z + kViewAhead)) << "z " << z;
        }
        view.RefreshBG(2000);
        EXPECT_FLOAT_EQ(view.waterRoot->Child(0)->LocalPosition().z, 0);
        EXPECT_FLOAT_EQ(view.waterRoot->Child(1)->LocalPosition().z, c.length);
        for (int tile = 0; tile < 2; ++tile)
            for (int look = 0; look < 3; ++look)
                EXPECT_EQ(view.waterRoot->Child(tile)->Child(look)->ActiveSelf(),
                          look == c.model - 1);
        view.RefreshBG(100);
        EXPECT_FALSE(view.waterRoot->Child(1)->ActiveSelf()) << "one tile before z 850";
    }
}

TEST_F(MapViewTest, OnlyTheCurrentModelsChartAndCarrierShow) {
    MapView view = Bind(2, 5);
    ASSERT_NE(view.curMap, nullptr);
    EXPECT_EQ(view.curMap, view.mapRoot->Child(1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.mapRoot->Child(i)->ActiveSelf(), i == 1);
        EXPECT_EQ(view.playerRoot->Child(i)->ActiveSelf(), i == 1);
    }
    EXPECT_FLOAT_EQ(view.waterDis, MapView::WATER_DIS);
}

// As the camera scrolls on, the props leapfrog a round ahead and the route stays drawn where the
// camera looks (beyond the first level, where it begins): the pieces in the view follow each
// other without a gap.
TEST_F(MapViewTest, PropsAndRouteFollowTheCamera) {
    MapView view = Bind(1, 1);
    Node* props = view.curMap->Find("prop");
    Node* lines = view.curMap->Find("LineRoot");
    ASSERT_NE(props, nullptr);
    ASSERT_NE(lines, nullptr);
    for (float z = 60.0f; z < 6000.0f; z += 25.0f) {
        view.RefreshBG(z);
        std::vector<float> inView;
        for (int i = 0; i < lines->ChildCount(); ++i) {
            float at = lines->Child(i)->LocalPosition().z;
            if (at >= z - 40.0f && at <= z + kViewAhead) inView.push_back(at);
        }
        std::sort(inView.begin(), inView.end());
        ASSERT_GE(inView.size(), 4u) << "z " << z;
        for (size_t i = 1; i < inView.size(); ++i)
            EXPECT_LT(inView[i] - inView[i - 1], 40.0f) << "a gap in the route at z " << z;
        EXPECT_LT(inView.front(), z) << "the route reaches the bottom of the view at z " << z;
        float ahead = 0;
        for (int i = 0; i < props->ChildCount(); ++i)
            ahead = std::max(ahead, props->Child(i)->LocalPosition().z - z);
        EXPECT_GT(ahead, kViewAhead) << "a prop waits beyond the view at z " << z;
    }
}

}  // namespace
