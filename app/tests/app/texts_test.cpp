// The Vietnamese texts of elapsed time, file sizes and đồng amounts.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "app/src/util/currency_text.h"
#include "app/src/util/file_size_label.h"
#include "app/src/util/relative_time.h"

namespace quorvel {
namespace texts_test {

// Checks three text formatters against tables of literal inputs and expected Vietnamese strings.
// The elapsed-time tests pass in both moments, so no result hangs on the clock, and utc builds
// them at noon unless told otherwise.
QDateTime utc(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

TEST(RelativeTime, TableOfElapsedTimes) {
  struct Case {
    const char* what;
    QDateTime time;
    QDateTime now;
    const char* expected;
  };
  const QDateTime noon = utc(2026, 4, 10, 12);
  // Under an hour the minutes count even across midnight; from an hour on the calendar date
  // decides, so 23:00 to 01:00 is already "hôm qua". Days are dates too: 4 April 20:00 to 10 April
  // 12:00 is under six full days, yet gives 6. Weeks round down (20 / 7 gives 2), and from 31 days
  // the date is written out.
  const Case cases[] = {
      {"59 s", noon.addSecs(-59), noon, "vừa xong"},
      {"60 s", noon.addSecs(-60), noon, "1 phút trước"},
      {"59 min", noon.addSecs(-59 * 60), noon, "59 phút trước"},
      {"20 min across midnight", utc(2026, 4, 9, 23, 50), utc(2026, 4, 10, 0, 10), "20 phút trước"},
      {"3 h same day", utc(2026, 4, 10, 9), noon, "3 giờ trước"},
      {"2 h previous day", utc(2026, 4, 9, 23), utc(2026, 4, 10, 1), "hôm qua"},
      {"6 days", utc(2026, 4, 4, 20), noon, "6 ngày trước"},
      {"7 days", utc(2026, 4, 3, 12), noon, "tuần trước"},
      {"13 days", utc(2026, 3, 28, 12), noon, "tuần trước"},
      {"20 days", utc(2026, 3, 21, 12), noon, "2 tuần trước"},
      {"30 days", utc(2026, 3, 11, 12), noon, "4 tuần trước"},
      {"31 days", utc(2026, 3, 5, 8), utc(2026, 4, 5, 8), "05/03/2026"},
      {"years", utc(2019, 11, 23, 8), noon, "23/11/2019"},
      {"in the future", noon.addSecs(3600), noon, "vừa xong"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(relativeTime(c.time, c.now), QString::fromUtf8(c.expected)) << c.what;
  }
}

TEST(RelativeTime, CountsCalendarDaysAcrossDaylightSavingChange) {
  // The week from 25 March to 1 April 2026 in Berlin holds a 23-hour day; it is still 7 calendar days.
  const QTimeZone berlin("Europe/Berlin");
  if (!berlin.isValid()) GTEST_SKIP() << "no time-zone data";
  // Only 167 hours lie between the two moments, so dividing by 24 would give 6 days and the wrong
  // text.
  const QDateTime time(QDate(2026, 3, 25), QTime(0, 30), berlin);
  const QDateTime now(QDate(2026, 4, 1), QTime(0, 30), berlin);
  EXPECT_EQ(relativeTime(time, now), QStringLiteral("tuần trước"));
}

TEST(FileSizeLabel, TableOfSizes) {
  // The unit is picked before rounding, so 1048575 stays "1024 KB". 1101005 lies just above 1.05
  // MB and rounds up to 1.1.
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 B"},         {1023, "1023 B"},          {1024, "1 KB"},          {1536, "2 KB"},
      {1535, "1 KB"},     {1048575, "1024 KB"},      {1048576, "1.0 MB"},     {1887437, "1.8 MB"},
      {1101005, "1.1 MB"}, {5 * 1048576 + 524288, "5.5 MB"},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(fileSizeLabel(bytes), QString::fromUtf8(expected)) << bytes;
}

TEST(FormatVnd, TableOfAmounts) {
  // Halves round away from zero on both sides, and -0.4 loses its minus sign along with its
  // fraction.
  const std::pair<double, const char*> cases[] = {
      {0, "0 ₫"},          {999, "999 ₫"},
      {1000, "1.000 ₫"},   {1234567, "1.234.567 ₫"},
      {-49500.5, "-49.501 ₫"}, {-0.4, "0 ₫"},
      {0.5, "1 ₫"},        {-1000, "-1.000 ₫"},
      {100000, "100.000 ₫"},
  };
  for (const auto& [amount, expected] : cases) EXPECT_EQ(formatVnd(amount), QString::fromUtf8(expected)) << amount;
}

}  // namespace texts_test
}  // namespace quorvel
