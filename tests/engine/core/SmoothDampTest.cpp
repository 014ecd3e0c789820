#include <gtest/gtest.h>

#include "engine/core/Math.h"

using engine::SmoothDamp;
using engine::Vec3;

// Each axis closes in on its target without overshooting it, whatever side it starts on, and the
// kept velocity carries the motion from one frame to the next.
TEST(SmoothDamp, EachAxisArrivesWithoutOvershoot) {
    const Vec3 target(10, -4, 0);
    Vec3 at(0, 6, 0), velocity(0.0f);
    Vec3 previous = at;
    for (int frame = 0; frame < 120; ++frame) {
        at = SmoothDamp(at, target, velocity, 0.2f, 1.0f / 60);
        EXPECT_GE(at.x, previous.x);
        EXPECT_LE(at.x, target.x);
        EXPECT_LE(at.y, previous.y);
        EXPECT_GE(at.y, target.y);
        EXPECT_EQ(at.z, 0);
        previous = at;
        if (frame == 11) {
            // After 0.2 s about 60 % of the way: critically damped, not a plain lerp.
            EXPECT_NEAR(at.x, 5.9f, 0.3f);
            EXPECT_NEAR(at.y, 0.1f, 0.3f);
        }
    }
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);

    // No time passing moves nothing.
    Vec3 still(1, 2, 3), none(0.0f);
    EXPECT_EQ(SmoothDamp(still, target, none, 0.2f, 0), still);
}
