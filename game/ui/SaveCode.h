#pragma once
#include <functional>
#include <string>

// The player's progress as one text code to carry to another device: Base64 of the save's
// text, which carries the save's format line and its checksum.
class SaveCode {
  public:
    // The name of the file a code is offered in.
    static constexpr const char* FILE_NAME = "flightdeck-progress.txt";

    // The code of the progress as it stands (what a save would write now).
    static std::string Export();

    enum class Result {
        Good,       // a whole save of this game (Import: taken)
        NotACode,   // not Base64
        Damaged,    // not a save of this game, or its checksum does not hold
        NoRestart,  // Import: a good code, but nothing can start the game again on it
    };
    // Checks the code completely before anything changes. A good code takes the place of the
    // current progress, which is kept as the save's backup, and the game starts again on it
    // at the end of the frame; `afterStart` runs in the new game. Anything else changes nothing,
    // with a log line saying why.
    static Result Import(const std::string& code, std::function<void()> afterStart = nullptr);
    // The same check alone.
    static Result Check(const std::string& code);
};
