/*
 * Reads the program's arguments once, from left to right, into one CommandLine. An option that
 * needs a value takes the argument after it, and numbers are checked as soon as they are read. The
 * first problem fills the error text and ends the reading, so the other fields may then hold only
 * part of the line.
 */
#include "CommandLine.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Culture.h"

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves `i` onto the value, so the loop's own step then passes over it: in `--frames 300
        // --busy` the next option read is `--busy`. The value is taken as it stands, even if it
        // starts with dashes. False means the line ended too early and the error is already set.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                line.error = "missing value after " + std::string(arg);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            if (!value(text)) break;
            // Zero passes, being the same as leaving the option out.
            if (!engine::culture::TryParseInt(text, line.frames) || line.frames < 0)
                line.error = "--frames needs a whole number, not " + text;
        } else if (arg == "--save-dir") {
            if (!value(line.saveDir)) break;
        } else if (arg == "--screenshot") {
            if (!value(line.screenshot)) break;
        } else if (arg == "--assets") {
            if (!value(line.assetsDir)) break;
        } else if (arg == "--size") {
            if (!value(text)) break;
            // For 1280x720 the `x` is at 4, giving width 1280 and height 720. The test for a
            // missing `x` must come first, since adding 1 to `npos` wraps round to 0.
            size_t x = text.find('x');
            if (x == std::string::npos ||
                !engine::culture::TryParseInt(text.substr(0, x), line.width) ||
                !engine::culture::TryParseInt(text.substr(x + 1), line.height) || line.width <= 0 ||
                line.height <= 0)
                line.error = "--size needs WIDTHxHEIGHT, not " + text;
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--report") {
            if (!value(line.report)) break;
        } else if (arg == "--shot-before") {
            if (!value(line.shotBefore)) break;
        } else if (arg == "--shot-after") {
            if (!value(line.shotAfter)) break;
        } else if (arg == "--probes") {
            if (!value(line.probes)) break;
        } else if (arg == "--busy") {
            line.busy = true;
        } else if (arg == "--figures") {
            line.figures = true;
        } else if (arg == "--show") {
            if (!value(line.showWindow)) break;
        } else if (arg == "--language") {
            if (!value(text)) break;
            // Negative codes are refused because -1 stands for no language asked for.
            if (!engine::culture::TryParseInt(text, line.language) || line.language < 0)
                line.error = "--language needs a language code, not " + text;
        } else if (arg == "--clock-offset") {
            if (!value(text)) break;
            // Either sign is accepted: -3600 moves the clock back an hour.
            if (!engine::culture::TryParseInt64(text, line.clockOffset))
                line.error = "--clock-offset needs whole seconds, not " + text;
        } else if (arg == "--no-ads") {
            line.noAds = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            // Bare words end up here too, as each argument must be an option or an option's value.
            line.error = "unknown option " + std::string(arg);
        }
        if (!line.error.empty()) break;
    }
    return line;
}

const char* Usage() {
    return "usage: flightdeck [--size WxH] [--frames N] [--screenshot FILE.png] [--save-dir DIR] "
           "[--assets DIR] [--autoplay] [--report FILE.json]\n"
           "                  [--shot-before FILE.png --shot-after FILE.png --probes FILE [--busy]]"
           " [--figures]\n"
           "                  [--show WINDOW] [--language CODE] [--clock-offset SECONDS] "
           "[--no-ads]\n"
           "       flightdeck --headless --frames N [--save-dir DIR] [--assets DIR] [--autoplay] "
           "[--report FILE.json]\n"
           "                  [--clock-offset SECONDS] [--no-ads]\n";
}
