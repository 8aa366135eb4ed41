#pragma once
// The texts and small figures of the version history screen, apart from its widgets so each rule can be
// checked on its own.

#include <QDateTime>
#include <QString>

namespace quorvel {

class HistoryTexts {
 public:
  HistoryTexts() = delete;

  // The timelapse plays for this long per kept picture, within the bounds below.
  static constexpr int kLapseMsPerFrame = 250;
  static constexpr int kLapseMinMs = 1000;
  static constexpr int kLapseMaxMs = 15000;
  // The exported GIF is enlarged towards this width, by a whole factor within 1 and 8.
  static constexpr int kGifTargetWidth = 128;
  static constexpr int kGifMaxScale = 8;

  // Hours and minutes of the local time on a 24-hour clock, "09:07".
  static QString hm(const QDateTime& time);
  // The heading of the day time falls on, seen from now: "Hôm nay", "Hôm qua", else "dd/MM/yyyy". Counted
  // in calendar days of the local time zone, so a day of 23 or 25 hours is still one day.
  static QString day(const QDateTime& time, const QDateTime& now);
  // The playback length of a timelapse of that many pictures, in milliseconds.
  static int lapseLengthMs(int frames);
  // "position / length" in minutes and padded seconds ("0:04 / 0:15"): the length in whole seconds
  // (fraction dropped) and the position the rounded share of it that value (0 to 1) stands for.
  static QString lapseTime(double value, int lengthMs);
  // The name of a project copied from a version: the editor's name, a blank and the version's time with
  // "h" between hours and minutes ("knight_idle 09h07").
  static QString copyName(const QString& editorName, const QDateTime& at);
  // The enlargement of the exported timelapse for a canvas of that width.
  static int gifScale(int documentWidth);
};

}  // namespace quorvel
