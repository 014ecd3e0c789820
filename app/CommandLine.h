#pragma once
#include <cstdint>
#include <string>

// What the command line asks of a run.
struct CommandLine {
    bool headless = false;
    int frames = 0;          // frames to run (headless: required; window: 0 runs until closed)
    std::string screenshot;  // window: PNG of the last frame (with --frames, else frame 60)
    std::string saveDir;
    std::string assetsDir;
    int width = 0, height = 0;  // desktop window size; 0 keeps the default
    bool autoplay = false;      // the scripted player plays
    std::string report;         // JSON summary written at exit
    // Window screenshot tests (ShotCheck): the shots before and after the test's input, the
    // probes' files (PROBES.before.json, PROBES.after.json); the game waits for a busy deck.
    std::string shotBefore, shotAfter, probes;
    bool busy = false;
    bool figures = false;  // window: frame figures on the standard output at exit
    // Shown once the game has started, for screenshots of windows: a window name, in a language
    // code (-1 keeps the game's).
    std::string showWindow;
    int language = -1;
    // The wall clock the game sees, moved by this many seconds (either way) from the start.
    std::int64_t clockOffset = 0;
    // No rewarded advertisement is ever ready.
    bool noAds = false;
    bool help = false;
    std::string error;  // non-empty when the line could not be read
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* Usage();
