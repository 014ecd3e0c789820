// The in-place restart: the scene goes without the quit message, the program's own teardown runs
// between the old scene and the new one, and the store keeps its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Watcher : public engine::Component {
  protected:
    void OnApplicationQuit() override { Events().push_back("quit"); }
    void OnDestroy() override { Events().push_back("destroyed"); }
};

}  // namespace

TEST(EngineRestart, StartsAFreshSceneAtTheEndOfTheFrameWithoutQuitting) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    Events().clear();
    engine::Engine engine(engine::EngineConfig{"", ""});
    EXPECT_EQ(engine::Engine::Current(), &engine);
    engine.GetScene().CreateNode("old")->AddComponent<Watcher>();
    engine.Prefs().SetInt("kept", 5);
    engine.Frame(1.0f / 60);

    engine.RequestRestart([] { Events().push_back("teardown"); },
                          [] {
                              Events().push_back("start");
                              engine::Scene::Current().CreateNode("new");
                          });
    EXPECT_TRUE(engine.RestartPending());
    EXPECT_NE(engine.GetScene().Find("old"), nullptr);  // not before the frame ends
    engine.Frame(1.0f / 60);

    EXPECT_EQ(Events(), (std::vector<std::string>{"destroyed", "teardown", "start"}));
    EXPECT_FALSE(engine.RestartPending());
    EXPECT_EQ(engine.GetScene().Find("old"), nullptr);
    EXPECT_NE(engine.GetScene().Find("new"), nullptr);
    EXPECT_EQ(&engine::Scene::Current(), &engine.GetScene());
    EXPECT_EQ(engine.Prefs().GetInt("kept", 0), 5);
    engine.Frame(1.0f / 60);  // the new scene runs
}
