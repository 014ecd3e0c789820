/*
 * Prepares a private asset folder and a restarted engine for each window test, and keeps the hook
 * log the test windows write to. The constructor copies the needed files, points the engine at the
 * copy, restarts it and then registers the window classes, in that order. Because the assets are
 * copies, a test can delete a layout without touching the real files.
 */
#include "WindowFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/input/Input.h"
#include "ui/WindowComponents.h"

std::vector<std::string>& HookLog() {
    // One log serves the whole process, so the fixture empties it before and after each test.
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> HooksOf(const std::string& window) {
    std::vector<std::string> hooks;
    // The dot ends the window name, so a longer name with the same beginning does not match. For
    // "PlainWindow" the prefix has 12 characters, and "PlainWindow.OnOpen shown" becomes "OnOpen
    // shown".
    const std::string prefix = window + ".";
    for (const auto& entry : HookLog())
        if (entry.starts_with(prefix)) hooks.push_back(entry.substr(prefix.size()));
    return hooks;
}

WindowFixture::WindowFixture() {
    namespace fs = std::filesystem;
    fs::create_directories(assets_.File("ui/Prefab"));
    for (const char* piece : {"WindowClose", "WindowMask"}) {
        std::string file = std::string("ui/Prefab/") + piece + ".json";
        // The source is still the original assetsDir_, so this copy must come before the member is
        // redirected below.
        fs::copy_file(assetsDir_ + "/" + file, assets_.File(file));
    }
    for (const auto& layout : fs::directory_iterator(FLIGHTDECK_TEST_FIXTURES "/ui"))
        fs::copy_file(layout.path(), assets_.File("ui/" + layout.path().filename().string()));
    assetsDir_ = assets_.Path();
    // The restart follows the change of assetsDir_ so that the engine reads from the copy, and
    // precedes the registrations so that they apply to the new engine.
    RestartEngine();
    HookLog().clear();
    RegisterWindowClass<PlainWindow>();
    RegisterWindowClass<ScaleWindow>();
    RegisterWindowClass<FadeWindow>();
    RegisterWindowClass<PopWindow>();
    RegisterWindowClass<SlideWindow>();
    RegisterWindowClass<CustomWindow>();
    RegisterWindowClass<MaskedWindow>();
    RegisterWindowClass<OtherMaskedWindow>();
    RegisterWindowClass<ThirdMaskedWindow>();
    RegisterWindowClass<TapWindow>();
    RegisterWindowClass<OtherTapWindow>();
}

WindowFixture::~WindowFixture() {
    HookLog().clear();
}

void WindowFixture::RemoveAsset(const std::string& path) {
    std::filesystem::remove(assets_.File(path + ".json"));
}

void WindowFixture::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so a product slightly under a whole number does not lose one:
    // 0.15 s gives 9 frames and 0.3 s gives 18.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void WindowFixture::Tap(engine::Vec2 pixels) {
    // Press and release each get a frame of their own, so the input sees them as two separate
    // changes.
    engine::Input::FeedMouseDown(pixels);
    RunFrames(1);
    engine::Input::FeedMouseUp(pixels);
    RunFrames(1);
}
