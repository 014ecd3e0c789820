#pragma once
#include <functional>
#include <string>

// Where a program keeps its saves in the page's storage (each folder is a storage of its own),
// and the first line of its save files.
struct BrowserSaves {
    std::string dir;
    std::string format;
};

// Runs a scene on the page's canvas: mounts the browser's storage at the save folder, makes the
// engine over the preloaded assets once the saves are read, calls `start`, then draws a frame
// per display refresh and calls `afterFrame` with the number of frames drawn. Returns at once;
// the page keeps running.
void RunInBrowser(std::function<void()> start, BrowserSaves saves,
                  std::function<void(int frame)> afterFrame = {});
