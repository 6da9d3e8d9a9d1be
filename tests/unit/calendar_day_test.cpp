// Practice's calendar days: the "YYYY-MM-DD" form both ways and the local day of a moment.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "practice/calendar_day.h"
#include "support/environment.h"

namespace dravelo {
namespace {

TEST(CalendarDay, DatesAndTheirDayNumbers) {
    struct Case {
        const char* text;
        Day day;
    } cases[] = {
        {"1970-01-01", 0},        {"1969-12-31", -1},        {"2000-02-29", 11'016},
        {"2024-02-29", 19'782},   {"2026-01-05", 20'458},    {"2026-12-15", 20'802},
        {"2027-01-01", 20'819},   {"1900-03-01", -25'508},   {"2100-02-28", 47'540},
        {"0001-01-01", -719'162}, {"9999-12-31", 2'932'896},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_day(c.text), c.day) << c.text;
        EXPECT_EQ(format_day(c.day), c.text) << c.text;
    }
}

TEST(CalendarDay, EveryDayOfFiveCenturiesRoundTrips) {
    const Day first = *parse_day("1800-01-01");
    const Day last = *parse_day("2300-12-31");
    for (Day day = first; day <= last; ++day) {
        const std::string text = format_day(day);
        ASSERT_EQ(parse_day(text), day) << text;
        if (day > first) {
            ASSERT_LT(format_day(day - 1), text) << "days in order";
        }
    }
}

TEST(CalendarDay, OnlyRealDatesWrittenExactlyAreRead) {
    const char* rejected[] = {
        "2026-02-29",  // not a leap year
        "1900-02-29",  // a century that is not a leap year
        "2026-04-31",  // April has 30 days
        "2026-13-01",  // no 13th month
        "2026-00-10",  // no month 0
        "2026-01-00",  // no day 0
        "2026-01-32",  //
        "2026-1-05",   // digits missing
        "2026-01-5",   //
        "26-01-05",    //
        " 2026-01-05", // space before
        "2026-01-05 ", // space after
        "2026-01-05\n",
        "2026/01/05", // other separators
        "2026-01-05T10:00", "+026-01-05", "-026-01-05", "2026-0a-05", "",
    };
    for (const char* text : rejected)
        EXPECT_EQ(parse_day(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(parse_day("2000-02-29"), 11'016) << "a century that is a leap year";
    EXPECT_EQ(parse_day("0000-01-01"), -719'528);
}

TEST(CalendarDay, YearsBeyondFourDigitsAreNotWritten) {
    EXPECT_EQ(format_day(*parse_day("0000-01-01") - 1), "");
    EXPECT_EQ(format_day(*parse_day("9999-12-31") + 1), "");
    EXPECT_EQ(format_day(2'147'483'647), "");
    EXPECT_EQ(format_day(-2'147'483'647 - 1), "");
}

// Runs the test with TZ set to `zone`, putting the machine's zone back afterwards.
class LocalZone {
  public:
    explicit LocalZone(const char* zone) : zone_("TZ", zone) { tzset(); }

  private:
    // Members go in reverse order: this one last, once TZ is back as it was.
    struct ReadZoneAgain {
        ~ReadZoneAgain() { tzset(); }
    } read_again_;
    testing::ScopedVariable zone_;
};

TEST(CalendarDay, LocalDayFollowsTheMachinesZone) {
    using namespace std::chrono;
    // 2026-12-15 23:30 UTC.
    const system_clock::time_point moment = sys_days{2026y / 12 / 15} + 23h + 30min;
    struct Case {
        const char* zone;
        const char* day;
    } cases[] = {
        {"UTC0", "2026-12-15"},         {"CET-1", "2026-12-16"}, // one hour ahead: after midnight
        {"EST5", "2026-12-15"},                                  // five hours behind
        {"<-1130>11:30", "2026-12-15"},                          // 12:00 the same day
        {"<+14>-14", "2026-12-16"},                              // the furthest ahead
    };
    for (const Case& c : cases) {
        const LocalZone zone(c.zone);
        EXPECT_EQ(format_day(local_day(moment)), c.day) << c.zone;
    }
    const LocalZone zone("UTC0");
    EXPECT_EQ(local_day(system_clock::time_point{}), 0);
    EXPECT_EQ(local_day(sys_days{1969y / 12 / 31} + 12h), -1);
}

} // namespace
} // namespace dravelo
