// The desktop scale: where it is taken from, and the Xft.dpi line in the X resources.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "scale/desktop_scale.h"
#include "scale/x_resources.h"

namespace dravelo {
namespace {

// What xrdb leaves in the server on a desktop set to twice the natural size.
constexpr std::string_view desktop_resources = "Xcursor.size:\t48\n"
                                               "Xcursor.theme:\tAdwaita\n"
                                               "Xft.antialias:\t1\n"
                                               "Xft.dpi:\t192\n"
                                               "Xft.hinting:\t1\n"
                                               "Xft.rgba:\trgb\n";

// Each case pairs resource text with what resource_value must return for the exact name Xft.dpi.
// Blanks around name and value are trimmed, everything after the first colon is kept (so "1:2"
// survives), and the last matching line wins. Comments, wildcard patterns, lines without a colon
// and names that merely contain Xft.dpi never match.
TEST(XResources, FindsTheValueOfAFullyNamedResource) {
    struct Case {
        const char* name;
        std::string_view resources;
        // An empty optional means no line names the resource; an empty string_view means the line
        // exists with nothing after its colon.
        std::optional<std::string_view> dpi;
    } cases[] = {
        {"among a desktop's resources", desktop_resources, "192"},
        {"the only line, unterminated", "Xft.dpi:\t144", "144"},
        {"blanks around name and value", "  Xft.dpi \t:  120.5 \t\n", "120.5"},
        {"no blank at all", "Xft.dpi:96", "96"},
        {"the last of two lines", "Xft.dpi:\t96\nXft.dpi:\t192\n", "192"},
        {"an empty value", "Xft.dpi:\n", ""},
        {"not set", "Xft.antialias:\t1\nXft.hinting:\t1\n", std::nullopt},
        {"nothing at all", "", std::nullopt},
        {"a longer name", "Xft.dpitch:\t3\nXXft.dpi:\t3\n", std::nullopt},
        {"another program's dpi", "Emacs.dpi:\t144\n", std::nullopt},
        {"a pattern, not a name", "*dpi:\t144\nXft*dpi:\t144\n", std::nullopt},
        {"a comment", "! Xft.dpi:\t192\n", std::nullopt},
        {"a line without a colon", "Xft.dpi 192\n", std::nullopt},
        {"a value with a colon in it", "Xft.dpi: 1:2\n", "1:2"},
    };
    // The case name is streamed into the failure message so a failing row can be told apart from
    // the other thirteen.
    for (const Case& c : cases)
        EXPECT_EQ(resource_value(c.resources, "Xft.dpi"), c.dpi) << c.name;
}

TEST(DesktopScale, TheProgramsOwnSettingThenGdkThenXftDpiThenOne) {
    // DRAVELO_SCALE accepts exponent form but rejects blanks, units, commas, zero, negatives, inf,
    // nan and values beyond float. GDK_SCALE must be a whole number above zero, so 1.5 passes on
    // to Xft.dpi 192 and yields 2.
    struct Case {
        const char* name;
        // A source left out of a case is absent. An empty string is present but unusable, so the
        // next source decides.
        ScaleSources sources;
        float scale;
    } cases[] = {
        {"nothing set", {}, 1},
        {"Xft.dpi 192", {.x_resources = std::string(desktop_resources)}, 2},
        {"Xft.dpi 144", {.x_resources = "Xft.dpi:\t144\n"}, 1.5f},
        {"Xft.dpi 96", {.x_resources = "Xft.dpi:\t96\n"}, 1},
        {"resources without Xft.dpi", {.x_resources = "Xft.hinting:\t1\n"}, 1},
        {"GDK_SCALE before Xft.dpi", {.gdk_scale = "3", .x_resources = "Xft.dpi:\t192\n"}, 3},
        {"DRAVELO_SCALE before all",
         {.dravelo_scale = "1.25", .gdk_scale = "3", .x_resources = "Xft.dpi:\t192\n"},
         1.25f},
        {"DRAVELO_SCALE below the natural size", {.dravelo_scale = "0.75"}, 0.75f},
        {"DRAVELO_SCALE in exponent form", {.dravelo_scale = "2e0"}, 2},

        // Beyond the bounds: the nearest bound.
        {"DRAVELO_SCALE too small", {.dravelo_scale = "0.1", .gdk_scale = "2"}, 0.5f},
        {"DRAVELO_SCALE too large", {.dravelo_scale = "10"}, 4},
        {"GDK_SCALE too large", {.gdk_scale = "8"}, 4},
        {"Xft.dpi too small", {.x_resources = "Xft.dpi:\t12\n"}, 0.5f},
        {"Xft.dpi too large", {.x_resources = "Xft.dpi:\t960\n"}, 4},

        // Not a scale: the next source decides.
        {"DRAVELO_SCALE empty", {.dravelo_scale = "", .gdk_scale = "2"}, 2},
        {"DRAVELO_SCALE a word", {.dravelo_scale = "big", .gdk_scale = "2"}, 2},
        {"DRAVELO_SCALE with a unit", {.dravelo_scale = "2x", .gdk_scale = "3"}, 3},
        {"DRAVELO_SCALE with a blank", {.dravelo_scale = " 2", .gdk_scale = "3"}, 3},
        {"DRAVELO_SCALE with a decimal comma", {.dravelo_scale = "1,5", .gdk_scale = "3"}, 3},
        {"DRAVELO_SCALE zero", {.dravelo_scale = "0", .gdk_scale = "2"}, 2},
        {"DRAVELO_SCALE negative", {.dravelo_scale = "-2", .gdk_scale = "3"}, 3},
        {"DRAVELO_SCALE infinite", {.dravelo_scale = "inf", .gdk_scale = "2"}, 2},
        {"DRAVELO_SCALE not a number", {.dravelo_scale = "nan", .gdk_scale = "2"}, 2},
        {"DRAVELO_SCALE out of range", {.dravelo_scale = "1e999", .gdk_scale = "2"}, 2},
        {"GDK_SCALE not whole", {.gdk_scale = "1.5", .x_resources = "Xft.dpi:\t192\n"}, 2},
        {"GDK_SCALE zero", {.gdk_scale = "0", .x_resources = "Xft.dpi:\t192\n"}, 2},
        {"GDK_SCALE a word", {.gdk_scale = "two"}, 1},
        {"Xft.dpi a word", {.x_resources = "Xft.dpi:\thigh\n"}, 1},
        {"Xft.dpi zero", {.x_resources = "Xft.dpi:\t0\n"}, 1},
        {"Xft.dpi empty", {.x_resources = "Xft.dpi:\n"}, 1},
    };
    // EXPECT_FLOAT_EQ allows a few units in the last place, so results such as 144 / 96 = 1.5
    // compare equal.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(choose_desktop_scale(c.sources), c.scale) << c.name;
}

} // namespace
} // namespace dravelo
