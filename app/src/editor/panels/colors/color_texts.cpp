/*
 * Turns colours, counts, slot numbers and slider values into the panel's Vietnamese texts, plus
 * one shared caption style. The functions keep no state between calls apart from that style, so a
 * caller passes in whatever the text depends on. Indexes come in counted from 0 and are shown
 * counted from 1.
 */
#include "app/src/editor/panels/colors/color_texts.h"

#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"

namespace quorvel {

const QvTextStyle& ColorTexts::caption() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const QvTextStyle style = QvType::caption().withSize(12).withColor(QColor(QvColors::textMuted));
  return style;
}

QString ColorTexts::hex(Color color) { return QString::fromStdString(Rgba::toHex(color)); }

QString ColorTexts::usedText(int used, int paletteSize) {
  return QStringLiteral("đã dùng ") + QString::number(used) + QLatin1Char('/') + QString::number(paletteSize) +
         QStringLiteral(" màu");
}

// The 16 is fixed text, so it has to change together with CustomColors::kSlots.
QString ColorTexts::customCount(int filled) { return QString::number(filled) + QStringLiteral("/16"); }

QString ColorTexts::slotLabel(int slot, const std::optional<Color>& color) {
  if (!color) return QStringLiteral("Ô trống: thêm màu đang chọn");
  return QStringLiteral("Chọn màu tự tạo ") + QString::number(slot + 1) + QLatin1Char(' ') + hex(*color);
}

QString ColorTexts::levelInfo(const std::optional<std::vector<Color>>& ramp, Color primary, bool outline) {
  if (ramp) {
    // The distance from the start is the index, so a primary at index 3 of a seven-colour ramp
    // gives 3 + 1, "bậc 4/7". A ramp takes precedence over the outline flag.
    const auto at = std::find(ramp->begin(), ramp->end(), primary);
    return QStringLiteral("bậc ") + QString::number(at - ramp->begin() + 1) + QLatin1Char('/') +
           QString::number(ramp->size());
  }
  return outline ? QStringLiteral("màu viền") : QStringLiteral("chưa có dải");
}

QString ColorTexts::levelLabel(int index, const QString& colorName) {
  return QStringLiteral("Bậc ") + QString::number(index + 1) + QStringLiteral(": ") + colorName;
}

QString ColorTexts::paletteLinkLabel(const QString& paletteName) {
  return QStringLiteral("Quản lý bảng màu ") + paletteName;
}

QString ColorTexts::nearDuplicate(const QString& colorName) {
  return QStringLiteral("Gần trùng ") + colorName + QStringLiteral(" — dùng màu có sẵn?");
}

QString ColorTexts::degrees(double value) { return QString::number(std::lround(value)) + QStringLiteral("°"); }

QString ColorTexts::percent(double fraction) {
  // Scales before rounding: 0.125 becomes 12.5 and then "13%".
  return QString::number(std::lround(fraction * 100)) + QLatin1Char('%');
}

}  // namespace quorvel
