#pragma once

class DiamondProxy;

namespace engine {
class Node;
}

// The campaign chart's scenery: the chart of the current carrier model, the carrier marker's look,
// and the water tiles, props and route lines that follow the map camera along the chart. The
// level markers are bound beside it, to the campaign of the current world.
class MapView {
  public:
    // Beyond this camera z the second water tile shows and both tiles leapfrog.
    static constexpr float waterLimitDis = 850.0f;
    static constexpr float WATER_DIS = 1200.0f, SPACE_WATER_DIS = 1536.0f;
    static constexpr int SPACE_WORLD = 3;
    // Props stand propDis apart, propRound of them to a round; route lines repeat every
    // lineRoundDis and show within LINE_AHEAD_DIS ahead of the camera.
    static constexpr float propDis = 165.0f;
    static constexpr int propRound = 7;
    static constexpr float lineRoundDis = 915.0f;
    static constexpr float LINE_BEHIND_DIS = 40.0f, LINE_AHEAD_DIS = 195.0f;
    // The carrier marker stands this far behind the camera's z: the camera's place along the chart
    // is measured from the marker.
    static constexpr float CAMERA_BACK_DIS = 46.5f;

    float waterDis = WATER_DIS;
    engine::Node* itemGO = nullptr;
    engine::Node* mapRoot = nullptr;
    engine::Node* curMap = nullptr;
    engine::Node* playerRoot = nullptr;
    engine::Node* cameraPoint = nullptr;
    engine::Node* waterRoot = nullptr;
    engine::Node* diamond = nullptr;
    DiamondProxy* diamondProxy = nullptr;

    // Binds the chart object's children and shows the looks of carrier model `modelIndex` (1 to 3)
    // in world `worldIndex`.
    void SetScene(engine::Node* chart, int modelIndex, int worldIndex);
    void RefreshCurMap(int modelIndex);
    void SetWater(int modelIndex, int worldIndex);
    // Moves the water tiles, props and route lines for the camera at `z` along the chart.
    void RefreshBG(float z);
    // Forgets the chart object.
    void Clear();
};
