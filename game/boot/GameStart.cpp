#include "boot/GameStart.h"

#include "boot/Launch.h"
#include "engine/scene/Scene.h"
#include "shell/LocalAssetMgr.h"
#include "ui/UIRootTwoD.h"

void StartGame() {
    engine::Scene& scene = engine::Scene::Current();
    engine::Node* launch = nullptr;
    if (auto game = LocalAssetMgr::Instance().Load_Prefab(GAME_SCENE)) {
        // The template's objects become the scene's roots, as the game finds them by name.
        engine::Node* root = game->Instantiate(nullptr);
        while (root->ChildCount() > 0)
            root->Child(0)->SetParent(nullptr, false);
        root->Destroy();
        if (engine::Node* ui = scene.Find("UIRoot")) ui->GetOrAddComponent<UIRootTwoD>();
        launch = scene.Find("Launch");
    }
    // Without the template the game still starts, on a bare scene.
    if (!launch) launch = scene.CreateNode("Launch");
    launch->AddComponent<Launch>();
}
