#pragma once
#include <functional>

// Runs a scene on the page's canvas: mounts the browser's storage at the save folder, makes the
// engine over the preloaded assets once the saves are read, calls `start`, then draws a frame
// per display refresh. Returns at once; the page keeps running.
void RunInBrowser(std::function<void()> start);
