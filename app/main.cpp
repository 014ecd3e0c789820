#include <cstdio>

#include "CommandLine.h"
#include "DesktopRun.h"
#include "HeadlessRun.h"
#include "shell/GameStart.h"
#include "shell/LocalSave.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(argc, argv);
    if (line.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "flightdeck: %s\n%s", line.error.c_str(), Usage());
        return 2;
    }
    if (line.headless) return RunHeadless(line);
    DesktopScene game;
    game.start = StartGame;
    game.saveFormat = LocalSave::SAVE_FORMAT;
    return RunDesktop(line, game);
}
