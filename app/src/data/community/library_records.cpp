/*
 * Derives display texts and checks from the library's value records: the colour-count filter, a
 * palette's caption, the publish check and the walk sheet's labels. Nothing is cached, so each
 * result follows the fields as they stand.
 */
#include "app/src/data/community/library_records.h"

#include "app/src/data/search_text.h"

namespace quorvel {

bool PaletteSizeFilters::admits(PaletteSizeFilter filter, int colorCount) {
  switch (filter) {
    case PaletteSizeFilter::all: return true;
    case PaletteSizeFilter::small: return colorCount <= 8;
    case PaletteSizeFilter::medium: return colorCount >= 9 && colorCount <= 16;
    case PaletteSizeFilter::large: return colorCount >= 17;
  }
  // Reached only by a value outside the enumeration, which then hides nothing.
  return true;
}

QString LibraryPalette::meta() const {
  return QString::number(colors.size()) + QStringLiteral(" màu · ") + SearchText::lowerCased(style) +
         QStringLiteral(" · ") + SearchText::lowerCased(source);
}

// The order decides which text shows: an unconfirmed request with a blank name reports the
// confirmation. A name of spaces counts as blank, and exactly four tags pass.
std::optional<QString> PublishRequest::problem() const {
  if (!confirmed) return QStringLiteral("Đánh dấu xác nhận để chia sẻ");
  if (name.trimmed().isEmpty()) return QStringLiteral("Cần đặt tên bảng màu");
  if (tags.size() > kMaxTags) return QStringLiteral("Tối đa 4 thẻ");
  return std::nullopt;
}

// Tests presence, not value, so a change to 0 is applied too.
WalkTemplateSpec WalkTemplateSpec::copyWith(const Changes& c) const {
  WalkTemplateSpec s = *this;
  if (c.size) s.size = *c.size;
  if (c.directions) s.directions = *c.directions;
  if (c.frames) s.frames = *c.frames;
  return s;
}

QString WalkTemplateSpec::sheetLabel() const {
  return QString::number(frames * size) + QStringLiteral(" × ") + QString::number(directions * size) +
         QStringLiteral(" px");
}

QString WalkTemplateSpec::summary() const {
  return QString::number(directions) + QStringLiteral(" hướng × ") + QString::number(frames) +
         QStringLiteral(" khung = ") + QString::number(directions * frames) + QStringLiteral(" khung");
}

}  // namespace quorvel
