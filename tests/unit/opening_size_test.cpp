// The window opens at 1200 × 800 points unless that does not fit its screen.
#include <gtest/gtest.h>

#include "scale/opening_size.h"

namespace dravelo {
namespace {

// The expected sizes agree with taking 16 × scale from the usable width and 48 × scale from the
// usable height when the designed size does not fit, with the height kept at least 480 × scale:
// for scale 2 on 1920 × 1048, 1920 − 32 = 1888 and 1048 − 96 = 952, raised to 960.
TEST(OpeningSize, TheDesignedSizeWhereItFitsElseTheLargestThatDoesAboveTheMinimum) {
    struct Case {
        const char* name;
        float scale;
        WindowSize usable, expected;
    } cases[] = {
        {"scale 1 on a large screen", 1, {1920, 1050}, {1200, 800}},
        {"scale 2 on a 4K screen", 2, {3840, 2110}, {2400, 1600}},
        {"scale 2 on a 1920 × 1080 screen with a panel", 2, {1920, 1048}, {1888, 960}},
        {"only the height is short", 1, {1920, 820}, {1200, 772}},
        {"exactly room for the frame", 1, {1216, 848}, {1200, 800}},
        {"a screen smaller than the minimum keeps the minimum", 2, {1600, 900}, {1568, 960}},
        {"scale 1.5 on a 1366 × 768 laptop", 1.5f, {1366, 740}, {1342, 720}},
        {"an unknown screen", 2, {0, 0}, {2400, 1600}},
    };
    for (const Case& c : cases) {
        const WindowSize size = opening_window_size(c.scale, c.usable);
        EXPECT_EQ(size, c.expected) << c.name << ": " << size.width << " × " << size.height;
        // Each result, clamped or not, is also checked against minimum_window_size for the same
        // scale.
        const WindowSize minimum = minimum_window_size(c.scale);
        EXPECT_GE(size.width, minimum.width) << c.name;
        EXPECT_GE(size.height, minimum.height) << c.name;
    }
}

} // namespace
} // namespace dravelo
