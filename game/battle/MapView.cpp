/*
 * Binds the chart's nodes, shows the look of the carrier model and lays a few scenery nodes out
 * again and again along the chart. SetScene must come first, as the other methods work on the
 * nodes it found. RefreshBG then takes the camera's z and moves the existing tiles, props and
 * lines instead of creating new ones. Clear only drops the pointers, so the owner has to recycle
 * the chart before calling it.
 */
#include "battle/MapView.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"
#include "scene/DiamondProxy.h"

namespace {

engine::Node* Child(engine::Node* root, const char* path) {
    return deck::FindChild(root, path, "MapView");
}

void MoveZ(engine::Node* node, float z) {
    engine::Vec3 at = node->LocalPosition();
    node->SetLocalPosition(engine::Vec3(at.x, 0.0f, z));
}

}  // namespace

void MapView::SetScene(engine::Node* chart, int modelIndex, int worldIndex) {
    itemGO = chart;
    mapRoot = Child(chart, "MapRoot");
    playerRoot = Child(chart, "player/CarrierRoot");
    cameraPoint = Child(chart, "CameraPos");
    waterRoot = Child(chart, "WaterRoot");
    diamond = Child(chart, "Diamond");
    diamondProxy = diamond ? diamond->GetOrAddComponent<DiamondProxy>() : nullptr;
    deck::ShowOnly(playerRoot, modelIndex - 1);
    RefreshCurMap(modelIndex);
    SetWater(modelIndex, worldIndex);
}

// Model indexes start at 1, children at 0. An index out of range leaves curMap null, and RefreshBG
// then moves no props or lines.
void MapView::RefreshCurMap(int modelIndex) {
    deck::ShowOnly(mapRoot, modelIndex - 1);
    curMap = mapRoot && modelIndex >= 1 && modelIndex <= mapRoot->ChildCount()
                 ? mapRoot->Child(modelIndex - 1)
                 : nullptr;
}

void MapView::SetWater(int modelIndex, int worldIndex) {
    waterDis = worldIndex == SPACE_WORLD ? SPACE_WATER_DIS : WATER_DIS;
    if (!waterRoot) return;
    for (int i = 0; i < waterRoot->ChildCount(); ++i)
        deck::ShowOnly(waterRoot->Child(i), modelIndex - 1);
}

void MapView::RefreshBG(float z) {
    if (waterRoot && waterRoot->ChildCount() >= 2) {
        engine::Node* first = waterRoot->Child(0);
        engine::Node* second = waterRoot->Child(1);
        second->SetActive(z > waterLimitDis);
        if (z > waterLimitDis) {
            // With waterDis 1200 and z = 2100, a = floor(1250 / 1200) = 1, so the tiles lie at
            // 1200 and 2400.
            float a = std::floor((z - waterLimitDis) / waterDis);
            first->SetLocalPosition(engine::Vec3(0.0f, 0.0f, waterDis * a));
            second->SetLocalPosition(engine::Vec3(0.0f, 0.0f, waterDis * (a + 1)));
        }
    }
    engine::Node* props = curMap ? curMap->Find("prop") : nullptr;
    if (props) {
        // At z = 900, n = ceil(946.5 / 165) = 6, so q = 0 and r = 6: props 0 to 3 move on a round,
        // to 1155 up to 1650, while props 4 to 6 stay at 660 to 990.
        int n = static_cast<int>(std::ceil((z + CAMERA_BACK_DIS) / propDis));
        int q = n / propRound, r = n % propRound;
        for (int i = 0; i < props->ChildCount(); ++i) {
            int k = i < r - 2 ? q + 1 : q;
            MoveZ(props->Child(i), propDis * i + propDis * propRound * k);
        }
    }
    engine::Node* lines = curMap ? curMap->Find("LineRoot") : nullptr;
    for (int i = 0; lines && i < lines->ChildCount(); ++i) {
        engine::Node* line = lines->Child(i);
        engine::Vec3 at = line->LocalPosition();
        while (at.z + LINE_BEHIND_DIS <= z)
            at.z += lineRoundDis;
        while (at.z > lineRoundDis && at.z - z > LINE_AHEAD_DIS)
            at.z -= lineRoundDis;
        line->SetLocalPosition(at);
    }
}

void MapView::Clear() {
    itemGO = mapRoot = curMap = playerRoot = cameraPoint = waterRoot = diamond = nullptr;
    diamondProxy = nullptr;
}
