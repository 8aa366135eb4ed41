/*
 * Turns times, picture counts and canvas widths into the strings and bounded figures the history
 * page shows. Out-of-range numbers are clamped rather than refused, and one zero-padding helper
 * serves clock times, dates and playback positions alike.
 */
#include "app/src/screens/version_history/history_texts.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString minutesSeconds(qint64 seconds) {
  return QString::number(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

}  // namespace

QString HistoryTexts::hm(const QDateTime& time) {
  const QTime local = time.toLocalTime().time();
  return twoDigits(local.hour()) + QLatin1Char(':') + twoDigits(local.minute());
}

QString HistoryTexts::day(const QDateTime& time, const QDateTime& now) {
  const QDate date = time.toLocalTime().date();
  // A time later than today gives a negative count and so falls through to the plain date.
  const qint64 days = date.daysTo(now.toLocalTime().date());
  if (days == 0) return QStringLiteral("Hôm nay");
  if (days == 1) return QStringLiteral("Hôm qua");
  return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') +
         QString::number(date.year());
}

int HistoryTexts::lapseLengthMs(int frames) {
  const qint64 length = qint64(std::max(frames, 0)) * kLapseMsPerFrame;
  // 3 pictures give 750 and are raised to 1000, 20 give 5000, 100 give 25000 and are cut to 15000.
  return int(std::clamp<qint64>(length, kLapseMinMs, kLapseMaxMs));
}

QString HistoryTexts::lapseTime(double value, int lengthMs) {
  const qint64 seconds = std::max(lengthMs, 0) / 1000;
  // The finite check comes first because clamping a NaN would leave it NaN, which has no
  // meaningful rounding.
  const double share = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
  const qint64 position = std::llround(share * double(seconds));
  return minutesSeconds(position) + QStringLiteral(" / ") + minutesSeconds(seconds);
}

QString HistoryTexts::copyName(const QString& editorName, const QDateTime& at) {
  return editorName + QLatin1Char(' ') + hm(at).replace(QLatin1Char(':'), QLatin1Char('h'));
}

int HistoryTexts::gifScale(int documentWidth) {
  if (documentWidth <= 0) return 1;
  // Whole division: width 48 gives 2, width 10 gives 12 cut to 8, width 200 gives 0 raised to 1.
  return std::clamp(kGifTargetWidth / documentWidth, 1, kGifMaxScale);
}

}  // namespace quorvel
