#pragma once
// The texts and the small heading style of the colour panel and its tabs: pure functions, so that each
// can be checked on its own.

#include <optional>
#include <vector>

#include <QString>

#include "core/src/model/rgba.h"

class QvTextStyle;

namespace quorvel {

class ColorTexts {
 public:
  ColorTexts() = delete;

  // The caption style at 12 px in the muted colour: the panel's small headings and its note line.
  static const QvTextStyle& caption();

  // "#rrggbb", or "#aarrggbb" when not opaque.
  static QString hex(Color color);
  // "đã dùng 3/16 màu".
  static QString usedText(int used, int paletteSize);
  // "5/16".
  static QString customCount(int filled);
  // "Ô trống: thêm màu đang chọn" for an empty slot, else "Chọn màu tự tạo 3 #rrggbb" (slot index 2).
  static QString slotLabel(int slot, const std::optional<Color>& color);
  // "bậc 4/7" for the primary's place in its ramp (an index), "màu viền" for the outline colour, else
  // "chưa có dải".
  static QString levelInfo(const std::optional<std::vector<Color>>& ramp, Color primary, bool outline);
  // "Bậc 2: Xanh đêm" for level index 1.
  static QString levelLabel(int index, const QString& colorName);
  // "Quản lý bảng màu Sweetie 16".
  static QString paletteLinkLabel(const QString& paletteName);
  // "Gần trùng Xanh lam — dùng màu có sẵn?".
  static QString nearDuplicate(const QString& colorName);
  // "18°", "-45°": a real shown as its whole number, rounded half away from zero.
  static QString degrees(double value);
  // "100%" for 1.0, "-25%" for -0.25.
  static QString percent(double fraction);
};

}  // namespace quorvel
