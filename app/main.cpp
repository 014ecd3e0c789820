#include <cstdio>

#include "CommandLine.h"
#include "HeadlessRun.h"
#include "engine/core/Log.h"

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
    if (!line.headless) {
        engine::Log::Info("The desktop window is not part of this build yet: running headless");
        if (line.frames == 0) line.frames = 600;
    }
    return RunHeadless(line);
}
