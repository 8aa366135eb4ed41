// The history screen's texts: day headings counted in calendar days (a 23-hour day across the spring
// daylight-saving change is still yesterday), the timelapse's length and time text, the copy's name and
// the GIF's enlargement.
#include "app/src/screens/version_history/history_texts.h"

#include <gtest/gtest.h>

#include "app/tests/support/scoped_time_zone.h"

namespace quorvel {
namespace history_texts_test {

TEST(HistoryTextsTest, DayHeadingsCountCalendarDaysInTheLocalZone) {
  // Berlin moves its clocks forward at 02:00 on 29 March 2026: that day has 23 hours.
  const test::ScopedTimeZone berlin("Europe/Berlin");
  const auto local = [](int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
  };
  struct Case {
    QDateTime time;
    QDateTime now;
    const char* expected;
  };
  const Case cases[] = {
      {local(3, 30, 0, 5), local(3, 30, 23, 59), "Hôm nay"},
      {local(3, 29, 23, 30), local(3, 30, 0, 10), "Hôm qua"},
      // Midnight to midnight over the change is 23 hours: still yesterday, not today.
      {local(3, 29, 0, 30), local(3, 30, 9, 0), "Hôm qua"},
      {local(3, 29, 20, 0), local(3, 30, 1, 0), "Hôm qua"},
      {local(3, 28, 23, 59), local(3, 30, 0, 0), "28/03/2026"},
      // The autumn change (25 October) makes a 25-hour day.
      {local(10, 24, 23, 0), local(10, 25, 23, 0), "Hôm qua"},
      {local(10, 24, 1, 0), local(10, 26, 0, 30), "24/10/2026"},
      {QDateTime(QDate(2025, 12, 31), QTime(9, 0)), local(1, 1, 9, 0), "Hôm qua"},
      {QDateTime(QDate(2025, 1, 2), QTime(9, 0)), local(1, 1, 9, 0), "02/01/2025"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HistoryTexts::day(c.time, c.now), QString::fromUtf8(c.expected)) << c.time.toString(Qt::ISODate).toStdString();
  }
  // A time given in UTC is headed by its local date.
  EXPECT_EQ(HistoryTexts::day(QDateTime(QDate(2026, 3, 29), QTime(23, 30), Qt::UTC), local(3, 30, 12)),
            QStringLiteral("Hôm nay"));
  EXPECT_EQ(HistoryTexts::hm(QDateTime(QDate(2026, 3, 29), QTime(23, 30), Qt::UTC)), QStringLiteral("01:30"));
}

TEST(HistoryTextsTest, TimelapseLengthAndTimeText) {
  struct Length {
    int frames;
    int ms;
  };
  for (const Length& c : {Length{0, 1000}, Length{1, 1000}, Length{4, 1000}, Length{10, 2500}, Length{60, 15000},
                          Length{100, 15000}, Length{600, 15000}}) {
    EXPECT_EQ(HistoryTexts::lapseLengthMs(c.frames), c.ms) << c.frames;
  }
  struct Time {
    double value;
    int lengthMs;
    const char* expected;
  };
  for (const Time& c : {Time{0, 2500, "0:00 / 0:02"}, Time{0.5, 2500, "0:01 / 0:02"}, Time{1, 2500, "0:02 / 0:02"},
                        Time{4.0 / 15, 15000, "0:04 / 0:15"}, Time{0.5, 15000, "0:08 / 0:15"},
                        Time{1.7, 1000, "0:01 / 0:01"}, Time{-1, 1000, "0:00 / 0:01"}}) {
    EXPECT_EQ(HistoryTexts::lapseTime(c.value, c.lengthMs), QString::fromUtf8(c.expected)) << c.value;
  }
}

TEST(HistoryTextsTest, CopyNameAndGifScale) {
  EXPECT_EQ(HistoryTexts::copyName(QStringLiteral("knight_idle"), QDateTime(QDate(2026, 3, 30), QTime(9, 7))),
            QStringLiteral("knight_idle 09h07"));
  EXPECT_EQ(HistoryTexts::copyName(QStringLiteral("Mèo"), QDateTime(QDate(2026, 3, 30), QTime(14, 5))),
            QStringLiteral("Mèo 14h05"));
  struct Scale {
    int width;
    int scale;
  };
  for (const Scale& c : {Scale{1, 8}, Scale{16, 8}, Scale{32, 4}, Scale{48, 2}, Scale{64, 2}, Scale{65, 1},
                         Scale{128, 1}, Scale{512, 1}}) {
    EXPECT_EQ(HistoryTexts::gifScale(c.width), c.scale) << c.width;
  }
}

}  // namespace history_texts_test
}  // namespace quorvel
