// The interface pass for 500 elements (100 shop-like rows of five graphics): CPU time per frame
// to lay everything out and fill the draw lists, with one counter ticking, with every text
// changing, and for layout alone; then the same rows in a masked scroll view, where the rows
// out of sight are skipped; the painting of the icon atlas at start-up; and the opening of the
// game's windows, the first time (the layout is read and built) and later (it is reused).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boot/GameStart.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"
#include "ui/WindowMgr.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/icons/IconAtlas.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Shared by the interface benchmarks: the constructor builds the whole screen and runs one pass,
// and the timed loops then change only what they measure. Entry i of prices and of fills belongs
// to row i. Both hold plain pointers to components in the engine's scene, so they are valid only
// as long as the engine is.
struct Shop {
    std::unique_ptr<Engine> engine;
    std::vector<Text*> prices;
    std::vector<ui::Image*> fills;

    explicit Shop(bool masked) {
        Log::SetConsoleLevel(LogLevel::Error);
        // A fixed size, so that the amount of layout and drawing does not depend on the machine.
        Screen::Set(1170, 2532, 3.0f);
        engine = std::make_unique<Engine>(EngineConfig{FLIGHTDECK_ASSETS_DIR, ""});
        Scene& scene = engine->GetScene();
        Node* canvas = scene.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        // Anchored from corner to corner with no size of its own, so the view covers the canvas.
        Node* view = Rect(scene, "View", canvas, Vec2(0.0f), Vec2(1.0f), Vec2(0.0f));
        // The only difference between the masked and the unmasked runs; the rows are the same in
        // both.
        if (masked) view->AddComponent<RectMask>();
        // Hung from the top edge of the view, with the pivot at its own top, so that the column
        // grows downwards as rows are added.
        Node* content = Rect(scene, "Content", view, Vec2(0, 1), Vec2(1, 1), Vec2(0, 100));
        content->GetComponent<RectTransform>()->pivot = Vec2(0.5f, 1);
        // Stacks the rows. With 100 rows of 120 and 99 gaps of 8, the column comes to 12,792
        // units, which fitContent lets the content take as its height.
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->spacing = 8;
        column->controlChildCrossSize = true;
        column->fitContent = true;
        view->AddComponent<ScrollRect>()->SetContent(content->GetComponent<RectTransform>());
        // Each row brings five graphics: the panel on the row itself, the icon, the title, the
        // price and the bar. A hundred rows make the 500 elements.
        for (int i = 0; i < 100; ++i) {
            Node* row = Rect(scene, "Row", content, Vec2(0, 1), Vec2(0, 1), Vec2(700, 120));
            Sprite(row, "UI/panel_round")->type = ui::Image::Type::Sliced;
            Node* icon = Rect(scene, "Icon", row, Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(96, 96));
            icon->GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(70, 0));
            // Neighbouring rows use different sprites, coins on the odd rows and diamonds on the
            // even ones.
            Sprite(icon, i % 2 ? "UI/coin_02" : "UI/diamond_11");
            // Holds Latin and Chinese characters, so the text pass meets both.
            Label(scene, row, "Title", "Speed up for 3 MINS! 速度提升", Vec2(-40, 20), 30);
            prices.push_back(Label(scene, row, "Price", "1.25M", Vec2(-40, -25), 26));
            Node* bar = Rect(scene, "Bar", row, Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(160, 40));
            bar->GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(-100, 0));
            ui::Image* fill = Sprite(bar, "UI/bar_round");
            fill->type = ui::Image::Type::Sliced;
            fills.push_back(fill);
        }
        UISystem::Instance().Update(true);  // glyphs and icons rasterised once
    }

    static Node* Rect(Scene& scene, const char* name, Node* parent, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 size) {
        Node* node = scene.CreateNode(name, parent);
        auto* rect = node->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = size;
        return node;
    }
    static ui::Image* Sprite(Node* node, const char* sprite) {
        auto* image = node->AddComponent<ui::Image>();
        image->SetSprite(sprite);
        return image;
    }
    static Text* Label(Scene& scene, Node* row, const char* name, const char* text, Vec2 position,
                       float size) {
        Node* node = Rect(scene, name, row, Vec2(0.5f), Vec2(0.5f), Vec2(360, 44));
        node->GetComponent<RectTransform>()->SetAnchoredPosition(position);
        auto* label = node->AddComponent<Text>();
        label->SetText(text);
        label->fontSize = size;
        label->outline = true;
        return label;
    }
};

// Reads the figures left by the latest Update, so it has to be called after the loop and while the
// Shop is still alive. Draw calls are summed over the lists: two lists with 3 and 4 commands
// report 7.
void Report(benchmark::State& state) {
    state.counters["elements"] = UISystem::Instance().LastStats().elements;
    state.counters["quads"] = UISystem::Instance().LastStats().quads;
    std::vector<const DrawList2D*> lists;
    UISystem::Instance().CollectOverlay(lists);
    int commands = 0;
    for (const DrawList2D* list : lists)
        commands += static_cast<int>(list->commands.size());
    state.counters["drawCalls"] = commands;
}

void BM_UIFrameOneCounterTicking(benchmark::State& state) {
    Shop shop(state.range(0) != 0);
    int tick = 0;
    for (auto _ : state) {
        // Consecutive frames never set the same text or the same fill, so neither change can be
        // passed over as no change. At tick 57 the row shows "57K" and a fill of 0.57; at tick 100
        // it shows "100K" and the fill is back at 0.
        shop.prices[0]->SetText(std::to_string(++tick % 1000) + "K");
        shop.fills[0]->SetFillAmount((tick % 100) / 100.0f);
        Time::Advance(1.0f / 60.0f);
        UISystem::Instance().Update(true);
    }
    Report(state);
}
BENCHMARK(BM_UIFrameOneCounterTicking)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("masked")
    ->Arg(0)
    ->Arg(1);

void BM_UIFrameEveryTextChanging(benchmark::State& state) {
    Shop shop(state.range(0) != 0);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // The 100 prices change in each frame, while titles and fills stay as they were built.
        // Tick 57 gives "57.7K".
        for (Text* price : shop.prices)
            price->SetText(std::to_string(tick % 1000) + "." + std::to_string(tick % 10) + "K");
        UISystem::Instance().Update(true);
    }
    Report(state);
}
BENCHMARK(BM_UIFrameEveryTextChanging)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("masked")
    ->Arg(0)
    ->Arg(1);

void BM_UILayoutOnly(benchmark::State& state) {
    Shop shop(state.range(0) != 0);
    // Nothing is changed between the iterations, and the flag is false where the other two
    // benchmarks pass true, which leaves the filling of the draw lists out.
    for (auto _ : state)
        UISystem::Instance().Update(false);
    Report(state);
}
BENCHMARK(BM_UILayoutOnly)->Unit(benchmark::kMillisecond)->ArgName("masked")->Arg(0);

// The "UI" atlas laid out and, on the first read of its texture, every icon painted at two texels
// a unit.
void BM_IconAtlasPaint(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    IconAtlases::Instance().SetDensity(2.0f);
    for (auto _ : state) {
        // Drops the atlas of the previous iteration, so that the next Load has to lay it out anew.
        IconAtlases::Instance().Reset();
        auto sprite = IconAtlases::Instance().Load(FLIGHTDECK_ASSETS_DIR, "Atlas/UI/coin_02");
        // Loading the sprite alone would leave the painting out; it is this read of the texture
        // that sets it off.
        benchmark::DoNotOptimize(TextureRegistry::Get(sprite->texture).rgba.data());
    }
    // The atlases are one shared instance, so the density set above would otherwise carry over to
    // the benchmarks that run later.
    IconAtlases::Instance().SetDensity(0);
}
BENCHMARK(BM_IconAtlasPaint)->Unit(benchmark::kMillisecond);

// The game started over an empty save with the guide finished, its first frame run.
struct StartedGame {
    std::string saveDir =
        (std::filesystem::temp_directory_path() / "flightdeck-bench-windows").string();
    std::unique_ptr<Engine> engine;

    StartedGame() {
        Log::SetConsoleLevel(LogLevel::Error);
        // Files left by a run that was cut short would otherwise become the save this game starts
        // from.
        std::filesystem::remove_all(saveDir);
        engine = std::make_unique<Engine>(
            EngineConfig{FLIGHTDECK_ASSETS_DIR, saveDir, LocalSave::SAVE_FORMAT});
        // Has to stand between the two: the engine brings the store that takes the value, and
        // StartGame must already find it there.
        LocalSave::SetBool("IS_GUIDE", false);
        StartGame();
        engine->Frame(1.0f / 60.0f);
    }
    ~StartedGame() {
        // The engine goes first, then the singletons, and the directory last, when no engine is
        // left to write into it.
        engine.reset();
        Singletons::Reset();
        std::filesystem::remove_all(saveDir);
    }
    // The window opened and one frame run; apart so that `valgrind --tool=callgrind
    // --toggle-collect=*StartedGame::Open*` counts the opening alone.
    [[gnu::noinline]] void Open(const std::string& window) {
        WindowMgr::Instance().OpenWindow(window);
        engine->Frame(1.0f / 60.0f);
    }
    void Close(const std::string& window) {
        WindowMgr::Instance().CloseWindow(window);
        // Thirty frames are half a second of game time for whatever the closing sets going, so
        // that the next Open does not run into it.
        for (int frame = 0; frame < 30; ++frame)
            engine->Frame(1.0f / 60.0f);
    }
};

// Benchmarks pick a window by its index here, so DenseRange(0, 7) on both of them has to grow or
// shrink with this list; an index past the end would read outside the array.
const char* const kWindows[] = {"GuideWindow",   "SettingWindow",     "LanguageWindow",
                                "UpgradeWindow", "UpgradeLineWindow", "NewPlaneWindow",
                                "OfflineWindow", "SaveCodeWindow"};

// Puts the name next to the bare index in the results: argument 3 is shown as "UpgradeWindow".
void SetWindowLabel(benchmark::State& state) {
    state.SetLabel(kWindows[state.range(0)]);
}

void BM_WindowFirstOpen(benchmark::State& state) {
    const std::string window = kWindows[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A new game for each iteration is what makes the opening a first one. Its start runs
            // with the timer paused, and so does its destruction at the end of this scope; only
            // Open is timed.
            StartedGame game;
            state.ResumeTiming();
            game.Open(window);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    SetWindowLabel(state);
}
// The count is fixed because the library would otherwise go on until enough timed work had added
// up, with a full untimed start of the game for each short opening.
BENCHMARK(BM_WindowFirstOpen)->Unit(benchmark::kMillisecond)->DenseRange(0, 7)->Iterations(5);

void BM_WindowLaterOpen(benchmark::State& state) {
    const std::string window = kWindows[state.range(0)];
    StartedGame game;
    // One opening and closing ahead of the loop has the window's layout read and built, so the
    // loop measures only reuse. The same game then serves all iterations, with each Close kept off
    // the clock.
    game.Open(window);
    game.Close(window);
    for (auto _ : state) {
        game.Open(window);
        state.PauseTiming();
        game.Close(window);
        state.ResumeTiming();
    }
    SetWindowLabel(state);
}
BENCHMARK(BM_WindowLaterOpen)->Unit(benchmark::kMillisecond)->DenseRange(0, 7)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
