#pragma once
// What came of files dropped on the window or handed over to it, told in one notice: the projects
// opened, the picture taken to the import, the palettes added and the files skipped, each with its
// reason where one is known. News of files that arrive close together (a hand-over brings them one
// by one) is added to the news still on screen, so that no refusal is replaced before it is read.

#include <QString>
#include <QStringList>

namespace quorvel {

class DropNews {
 public:
  // At most this many entries of one list are written out; the rest are counted, so that the notice
  // of a large drop stays a few lines long.
  static constexpr qsizetype kMaxNamed = 6;

  void addOpened(const QString& fileName) { opened_ << fileName; }
  void setImage(const QString& fileName) { image_ = fileName; }
  // A palette as stored: its name and number of colours.
  void addPalette(const QString& name, qsizetype colours);
  // A file not taken; the reason is written after its name when there is one.
  void addSkipped(const QString& fileName, const QString& reason = {});
  // A project file that could not be opened, which has told so in its own notice.
  void addFailedProject(const QString& fileName, const QString& reason);
  // Appends what came of later files; a later picture replaces an earlier one.
  void add(const DropNews& later);

  // The first kMaxNamed entries joined with ", ", then " và <n> " + more for the rest ("tệp khác").
  static QString listed(const QStringList& entries, const QString& more);

  // "Đã mở a.qvl · Nhập ảnh b.png · Đã thêm bảng màu c · 8 màu · Bỏ qua d.zip, e.gpl (…)": the parts
  // that apply, joined with " · ". Empty when only failed projects are to tell: their own notices stand.
  QString text() const;

 private:
  QStringList opened_;
  QString image_;
  QStringList palettes_;
  QStringList skipped_;
  qsizetype failedProjects_ = 0;  // of the skipped
};

}  // namespace quorvel
