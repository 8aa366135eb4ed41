#pragma once
// A selectable palette: its name (with an optional text at the right), a strip of its first 64 colours
// and an optional caption. Selected, it is tinted with the accent; otherwise a card that lightens while
// hovered. Its accessibility label is "Bảng màu " and the palette's name.

#include <functional>
#include <optional>

#include <QString>

#include "app/src/screens/kit_choice/canvas_option.h"
#include "core/src/model/palette.h"

namespace quorvel {

class PaletteCard : public CanvasOption {
  Q_OBJECT

 public:
  static constexpr int kMaxStripColors = 64;

  PaletteCard(PalettePtr palette, std::function<void()> onTap, std::optional<QString> trailing = std::nullopt,
              std::optional<QString> caption = std::nullopt, QWidget* parent = nullptr);

  const PalettePtr& palette() const { return palette_; }

 private:
  PalettePtr palette_;
};

}  // namespace quorvel
