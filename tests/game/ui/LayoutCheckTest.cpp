// Every window layout, open in each of the fifteen languages on a narrow (9:21) and a wide (3:4)
// phone: no text wider or taller than its box, no button a finger could miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "LayoutCheck.h"
#include "PlayerFixture.h"
#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "battle/PointInfo.h"
#include "economy/BoostMul.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "rewards/CEOMgr.h"
#include "rewards/MissionMgr.h"
#include "scene/CameraMgr.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/BattleWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/DescMgr.h"
#include "ui/GuideWindow.h"
#include "ui/LanguageMgr.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/Util.h"
#include "ui/WorldWindow.h"

namespace {

struct Aspect {
    const char* name;
    int width, height;
};
constexpr Aspect kAspects[] = {{"9:21", 750, 1750}, {"3:4", 750, 1000}};

std::vector<std::string> WindowLayouts(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        if (file.starts_with("Win_") && file.ends_with(".json"))
            names.push_back(file.substr(4, file.size() - 4 - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every node below `node` shown.
void ShowAll(engine::Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        node.Child(i)->SetActive(true);
        ShowAll(*node.Child(i));
    }
}

class LargeBoost : public BoostMul {
  public:
    LargeBoost() { Provide(); }
    double GetTotalMul() const override { return 1000; }
};

// A layout the code cannot read: a parameter of the wrong shape, a control it lacks.
std::vector<std::string> ReadingFaults(const engine::LogCapture& log) {
    std::vector<std::string> faults;
    for (const auto& entry : log.Entries())
        if (entry.level >= engine::LogLevel::Warning &&
            (entry.message.starts_with("Template") ||
             entry.message.find("has no control at") != std::string::npos))
            faults.push_back(entry.message);
    return faults;
}

class LayoutCheckTest : public PlayerFixture {
  protected:
    // From before the game starts, which makes the windows of play.
    static void SetUpTestSuite() { startLog_ = std::make_unique<engine::LogCapture>(); }
    static void TearDownTestSuite() { startLog_.reset(); }
    static inline std::unique_ptr<engine::LogCapture> startLog_;

    ~LayoutCheckTest() override { engine::Screen::Set(750, 1624); }

    // The window as the game opens it; a layout without a window class of the game is only
    // made, under the normal canvas.
    engine::Node* Open(const std::string& name) {
        WindowMgr::Instance().OpenWindow(name);
        if (WindowMgr::Instance().IsOpen(name))
            return &WindowMgr::Instance().GetWindow(name)->GetNode();
        auto layout = LocalAssetMgr::Instance().Load_UI(name);
        if (!layout) return nullptr;
        return layout->Instantiate(&UIRootTwoD::Instance().normalCanvas->GetNode());
    }
    // Every fault in every language and aspect, with where it was seen.
    std::vector<std::string> FaultsIn(engine::Node& window,
                                      const std::function<void()>& fill = nullptr) {
        std::vector<std::string> faults;
        for (const Aspect& aspect : kAspects) {
            engine::Screen::Set(aspect.width, aspect.height);
            for (const auto& [code, language] : LanguageMgr::Instance().LanguageDic()) {
                LanguageMgr::Instance().SwitchLanguage(code);
                if (fill) fill();
                Settle(0.05f);
                engine::ui::UISystem::Instance().Update(false);
                for (const auto& fault : layout_check::Faults(window))
                    faults.push_back(std::string(aspect.name) + ", " + language + ": " + fault);
            }
        }
        return faults;
    }
    static std::string Report(const std::vector<std::string>& faults) {
        std::string text;
        for (size_t i = 0; i < faults.size() && i < 40; ++i)
            text += "  " + faults[i] + "\n";
        if (faults.size() > 40) text += "  and " + std::to_string(faults.size() - 40) + " more\n";
        return text;
    }
};

}  // namespace

TEST_F(LayoutCheckTest, EveryWindowFitsEveryLanguageOnEveryPhone) {
    std::vector<std::string> names = WindowLayouts(assetsDir_ + "/ui");
    ASSERT_FALSE(names.empty());
    std::vector<std::string> faults = ReadingFaults(*startLog_);
    for (const std::string& name : names) {
        engine::LogCapture log;
        engine::Node* window = Open(name);
        for (const auto& fault : ReadingFaults(log))
            faults.push_back(name + ": " + fault);
        if (!window) {
            faults.push_back(name + ": the layout does not load");
            continue;
        }
        Settle();
        for (const auto& fault : FaultsIn(*window))
            faults.push_back(name + " " + fault);
        WindowMgr::Instance().CloseWindow(name);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// No window's title reads the same as one of its buttons in any language: such a title tells
// the player nothing.
TEST_F(LayoutCheckTest, NoTitleRepeatsAButtonInAnyLanguage) {
    std::vector<std::string> faults;
    for (const std::string& name : WindowLayouts(assetsDir_ + "/ui")) {
        engine::Node* window = Open(name);
        if (!window) continue;
        for (const auto& [code, language] : LanguageMgr::Instance().LanguageDic()) {
            LanguageMgr::Instance().SwitchLanguage(code);
            for (auto* title : window->GetComponentsInChildren<engine::ui::Text>()) {
                if (title->GetNode().Name() != "txtTitle" || title->GetText().empty()) continue;
                for (auto* button : window->GetComponentsInChildren<engine::ui::Button>())
                    for (auto* label :
                         button->GetNode().GetComponentsInChildren<engine::ui::Text>())
                        if (label->GetText() == title->GetText())
                            faults.push_back(name + ", " + language + ": \"" + title->GetText() +
                                             "\" also on " + button->GetNode().Path());
            }
        }
        WindowMgr::Instance().CloseWindow(name);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The message bar holds each message the game gives.
TEST_F(LayoutCheckTest, EveryMessageFitsTheBar) {
    std::vector<std::string> messages;
    for (const auto& [type, key] : DescMgr::Instance().DescDic())
        messages.push_back(key);
    for (const char* key : {"Waiting to refresh!", "Code copied", "The code could not be copied",
                            "Progress file saved", "The file could not be saved",
                            "The clipboard is empty", "Paste a progress code first",
                            "This code is damaged. Nothing was changed.", "Progress imported"})
        messages.push_back(key);
    MsgTipWindow& bar = MsgTipWindow::Instance();
    std::vector<std::string> faults;
    for (const std::string& message : messages)
        for (const auto& fault : FaultsIn(bar.GetNode(), [&] { bar.SetTip(message); }))
            faults.push_back(fault);
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The check itself finds a text too wide, one too tall and a small button, and passes a text
// that shrinks to fit and a button of 88 units.
TEST_F(LayoutCheckTest, TheCheckFindsWhatAPlayerCouldNotReadOrHit) {
    std::ifstream file(FLIGHTDECK_TEST_FIXTURES "/layoutcheck/Win_CrampedWindow.json");
    std::string json(std::istreambuf_iterator<char>(file), {});
    std::string error;
    auto cramped = engine::Template::Parse("Win_CrampedWindow", json, error);
    ASSERT_TRUE(cramped) << error;
    engine::Node* window = cramped->Instantiate(&UIRootTwoD::Instance().normalCanvas->GetNode());
    Settle();
    engine::ui::UISystem::Instance().Update(false);
    std::vector<std::string> faults = layout_check::Faults(*window);
    auto found = [&](const char* node) {
        return std::count_if(faults.begin(), faults.end(), [&](const std::string& fault) {
            return fault.find(std::string("/") + node + ":") != std::string::npos;
        });
    };
    EXPECT_EQ(found("txtLong"), 1) << Report(faults);
    EXPECT_EQ(found("txtTall"), 1) << Report(faults);
    EXPECT_EQ(found("btnSmall"), 1) << Report(faults);
    EXPECT_EQ(faults.size(), 3u) << Report(faults);
}

// The windows whose rows and texts the game fills: the upgrade sheet's two panels with their
// rows, the plane change of the longest rank with either set of buttons, the world list.
TEST_F(LayoutCheckTest, TheFilledPanelsFitEveryLanguageOnEveryPhone) {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    ASSERT_NE(world, nullptr);
    world->landInfo.GetLineInfo(0)->Unlock(false);
    world->runwayInfo.GetLineInfo(0)->Unlock(false);
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    CurrencyMgr::Instance().SetGold(123456789);
    std::vector<std::string> faults;
    auto check = [&](const std::string& name, const std::function<void()>& fill) {
        for (const auto& fault : FaultsIn(WindowMgr::Instance().GetWindow(name)->GetNode(), fill))
            faults.push_back(name + " " + fault);
    };
    WindowMgr::Instance().OpenWindow<UpgradeLineWindow>();
    for (UsingType type : {UsingType::Worker, UsingType::Runway})
        check("UpgradeLineWindow", [type] { Send::SendMsg(SendType::SetUpgrade, Args::Of(type)); });
    WindowMgr::Instance().CloseWindow<UpgradeLineWindow>();
    for (bool first : {true, false}) {
        WindowMgr::Instance().CloseWindow<ChangePlaneWindow>();
        BattleMgr::Instance().SetIsFirstChange(first);
        ChangePlaneWindow::Instance().SetChangePlane(3, 21);
        Settle();
        check("ChangePlaneWindow", nullptr);
    }
    WindowMgr::Instance().CloseWindow<ChangePlaneWindow>();
    WindowMgr::Instance().OpenWindow<WorldWindow>();
    Settle();
    check("WorldWindow", nullptr);
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The guide's bubble with the text of each step, in every language on every phone.
TEST_F(LayoutCheckTest, TheGuidesBubbleFitsEveryStepsText) {
    WindowMgr::Instance().OpenWindow<GuideWindow>();
    Settle();
    engine::Node& window = GuideWindow::Instance().GetNode();
    engine::Node* bubble = window.Find("Root/Bubble");
    ASSERT_NE(bubble, nullptr);
    bubble->SetActive(true);
    bubble->SetLocalScale(1.0f);
    ShowAll(*bubble);
    engine::Node* txt = bubble->Find("txt");
    ASSERT_NE(txt, nullptr);
    auto* text = txt->GetComponent<engine::ui::Text>();
    std::vector<std::string> faults;
    for (const std::string& key : GuideWindow::BubbleKeys())
        for (const auto& fault : FaultsIn(window, [&] { Util::SetText(text, key); }))
            faults.push_back("\"" + key + "\" " + fault);
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The HUD with every piece shown at once, the widest balances, timers, counts and boost.
TEST_F(LayoutCheckTest, TheHudFitsWithEverythingShown) {
    LargeBoost boost;
    CurrencyMgr::Instance().SetGold(888.88e36);
    CurrencyMgr::Instance().SetDiamond(888.88e9);
    BattleWindow& deck = BattleWindow::Instance();
    deck.bottomPanel.missionCount = [] { return 99; };
    deck.bottomPanel.achievementCount = [] { return 99; };
    Send::SendMsg(SendType::MissionTip);
    Send::SendMsg(SendType::TotalBoostMulChange);
    Send::SendMsg(SendType::RefreshADCounter, Args::Of(ADType::Speed, 5999.0f));
    Send::SendMsg(SendType::RefreshADCounter, Args::Of(ADType::DoubleGain, 5999.0f));
    // The new-line button shows only while the camera looks away from the default view.
    CameraMgr& cameras = CameraMgr::Instance();
    ASSERT_NE(cameras.m_cameraMain, nullptr);
    engine::Vec3 away = cameras.targetPos;
    away.x = CameraMgr::LIMIT_POS_RIGHT;
    cameras.m_cameraMain->GetNode().SetPosition(away);
    cameras.targetPos = away;
    Settle(1.0f);
    std::vector<std::string> faults;
    for (engine::Node* window : {&TopDataWindow::Instance().GetNode(), &deck.GetNode()}) {
        ShowAll(*window);
        for (const auto& fault : FaultsIn(*window))
            faults.push_back(window->Name() + " " + fault);
    }
    deck.bottomPanel.missionCount = deck.bottomPanel.achievementCount = nullptr;
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The campaign's windows with every piece shown at once: the level window's pre-battle buttons,
// result banners and buttons, and every state of the skill buttons; the map window's pots.
TEST_F(LayoutCheckTest, TheCampaignWindowsFitWithEverythingShown) {
    std::vector<std::string> faults;
    for (const char* name : {"MapWindow", "LevelInfoWindow"}) {
        engine::Node* window = Open(name);
        if (!window) {
            faults.push_back(std::string(name) + ": the layout does not load");
            continue;
        }
        ShowAll(*window);
        for (const auto& fault : FaultsIn(*window))
            faults.push_back(std::string(name) + " " + fault);
        WindowMgr::Instance().CloseWindow(name);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The campaign filled: the map window's pots at their widest, the chart's markers with their
// numbers, incomes and attack button, and the level window of a boss level with its three enemy
// rows, before the battle and with either result.
TEST_F(LayoutCheckTest, TheCampaignFitsWhenFilled) {
    MapInfo* map = MapMgr::Instance().GetCurInfo();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 4; ++i)
        MapMgr::Instance().GetNextBattleInfo()->ClearLevel();
    PointInfo* boss = MapMgr::Instance().GetNextBattleInfo();
    ASSERT_TRUE(boss->HasBoss());
    map->AddTotalGain(888.88e36);
    map->levelInfo.SetTotalDiamond(888888);
    CurrencyMgr::Instance().SetDiamond(888.88e9);
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Map, true));
    Settle(3.0f);
    ASSERT_EQ(BattleMgr::Instance().state, BattleState::Map);
    ASSERT_NE(MapViewMgr::Instance().view, nullptr);
    std::vector<std::string> faults;
    auto check = [&](const std::string& name, engine::Node& node) {
        for (const auto& fault : FaultsIn(node))
            faults.push_back(name + " " + fault);
    };
    check("MapWindow", WindowMgr::Instance().GetWindow("MapWindow")->GetNode());
    check("the chart", *MapViewMgr::Instance().view->itemGO);
    LevelInfoWindow& level = LevelInfoWindow::Instance();
    level.SetLevelInfoWindow(true, false, boss);
    Settle();
    EXPECT_EQ(level.viewList.size(), 3u) << "planes, boats and the boss";
    check("LevelInfoWindow before the battle", level.GetNode());
    for (bool win : {true, false}) {
        level.SetLevelInfoWindow(false, win, boss);
        Settle();
        check(std::string("LevelInfoWindow after ") + (win ? "a win" : "a loss"), level.GetNode());
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The reward windows filled: every CEO card hired or not, the achievements with their longest
// texts, the missions with the widest targets.
TEST_F(LayoutCheckTest, TheRewardWindowsFitWhenFilled) {
    CurrencyMgr::Instance().SetDiamond(888.88e9);
    const auto& cards = CEOMgr::Instance().InfoList();
    for (size_t i = 0; i + 1 < cards.size(); ++i)
        for (size_t level = 0; level <= i % 5; ++level)
            cards[i]->Upgrade(true);
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    ASSERT_NE(world, nullptr);
    world->landInfo.GetLineInfo(0)->Unlock(false);
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    for (int plane = 0; plane < 200; ++plane)
        Send::SendMsg(SendType::AddAchievement, Args::Of(AchievementType::Product, 3, 1));
    const MissionType kinds[] = {MissionType::Earn, MissionType::Spend, MissionType::PlayTime};
    for (int slot = 0; slot < 3; ++slot)
        MissionMgr::Instance().CurMissionList()[slot]->SetRandomMission(kinds[slot], 888.88e36, 6);
    std::vector<std::string> faults;
    for (const char* name : {"CEOWindow", "AchievementWindow", "MissionWindow"}) {
        WindowMgr::Instance().OpenWindow(name);
        Settle();
        for (const auto& fault : FaultsIn(WindowMgr::Instance().GetWindow(name)->GetNode()))
            faults.push_back(std::string(name) + " " + fault);
        WindowMgr::Instance().CloseWindow(name);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}
