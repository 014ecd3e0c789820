/*
 * Steps a screenshot test through its stages, one call per frame: settle, hold, first shot, input,
 * second shot. Each stage is marked by the frame it was reached, with 0 for not yet.
 */
#include "ShotCheck.h"

#include <cstdio>

#include "DesktopRun.h"

bool ShotCheck::Fail(const char* why) {
    std::fprintf(stderr, "%s: %s\n", program, why);
    failed_ = true;
    return false;
}

void ShotCheck::WriteProbes(const char* suffix) const {
    if (probes.empty() || !probe) return;
    std::string path = probes + suffix;
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(probe().c_str(), file);
        std::fclose(file);
    }
}

bool ShotCheck::AfterFrame(int frame) {
    if (!Active() || frame < kSettled) return true;
    if (heldAt_ == 0) {
        // While waiting, the left side keeps the run going; past the limit `Fail` records the
        // failure and returns false, which ends it.
        if (ready && !ready())
            return frame < kSettled + readyFrames || Fail("the scene never got ready");
        heldAt_ = frame;
        if (hold) hold();
    }
    if (shotAt_ == 0) {
        if (frame < heldAt_ + holdFrames) return true;
        // Held still, the scene may have moved on: it must show what the test wants once more.
        if (ready && !ready())
            return frame < heldAt_ + holdFrames + readyFrames || Fail("the scene never got ready");
        shotAt_ = frame;
        if (!SaveScreenshot(before)) return Fail("the first screenshot failed");
        WriteProbes(".before.json");
        std::printf("ready for input\n");
        std::fflush(stdout);
        return true;
    }
    if (inputAt_ == 0 && inputArrived && inputArrived()) inputAt_ = frame;
    // Input seen at frame 200 gives the second shot at 220 with the default wait. The false below
    // then ends the run without marking it failed.
    if (inputAt_ > 0 && frame >= inputAt_ + afterFrames) {
        if (!SaveScreenshot(after)) return Fail("the second screenshot failed");
        WriteProbes(".after.json");
        return false;
    }
    return frame < shotAt_ + inputFrames || Fail("no input came");
}
