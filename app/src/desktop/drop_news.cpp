/*
 * Gathers the outcomes of handled files by kind and turns them into one notice text on request.
 * Palette counts and skip reasons are written into their entries on arrival, so text() only has to
 * join lists. Merging keeps arrival order, earlier files first.
 */
#include "app/src/desktop/drop_news.h"

namespace quorvel {

QString DropNews::listed(const QStringList& entries, const QString& more) {
  // Eight entries give six names and then a count of 2; exactly six give no count.
  QString text = entries.mid(0, kMaxNamed).join(QStringLiteral(", "));
  if (entries.size() > kMaxNamed) text += QStringLiteral(" và %1 ").arg(entries.size() - kMaxNamed) + more;
  return text;
}

void DropNews::addPalette(const QString& name, qsizetype colours) {
  palettes_ << name + QStringLiteral(" · ") + QString::number(colours) + QStringLiteral(" màu");
}

void DropNews::addSkipped(const QString& fileName, const QString& reason) {
  skipped_ << (reason.isEmpty() ? fileName : fileName + QStringLiteral(" (") + reason + u')');
}

void DropNews::addFailedProject(const QString& fileName, const QString& reason) {
  // Counted in both places, so that text() can compare the two totals.
  addSkipped(fileName, reason);
  ++failedProjects_;
}

void DropNews::add(const DropNews& later) {
  opened_ += later.opened_;
  if (!later.image_.isEmpty()) image_ = later.image_;
  palettes_ += later.palettes_;
  skipped_ += later.skipped_;
  failedProjects_ += later.failedProjects_;
}

QString DropNews::text() const {
  QStringList parts;
  if (!opened_.isEmpty()) parts << QStringLiteral("Đã mở ") + listed(opened_, QStringLiteral("tệp khác"));
  if (!image_.isEmpty()) parts << QStringLiteral("Nhập ảnh ") + image_;
  if (!palettes_.isEmpty()) {
    parts << QStringLiteral("Đã thêm bảng màu ") + listed(palettes_, QStringLiteral("bảng màu khác"));
  }
  // A failed project is listed only beside other news, so that its own notice is not lost when this
  // one replaces it.
  if (!skipped_.isEmpty() && !(parts.isEmpty() && skipped_.size() == failedProjects_)) {
    // Two failed projects alone give an empty text (2 skipped, 2 failed); one unsupported file
    // beside them makes it 3 against 2, and all three are listed.
    parts << QStringLiteral("Bỏ qua ") + listed(skipped_, QStringLiteral("tệp khác"));
  }
  return parts.join(QStringLiteral(" · "));
}

}  // namespace quorvel
