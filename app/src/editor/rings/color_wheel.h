#pragma once
// The colour wheel ("color-wheel"): up to eight colours around the primary colour, taken from the
// document's custom swatches that are set (in slot order) and then its palette. A tap makes the colour
// primary and closes the wheel. Follows the controller of the nearest editor scope.

#include <vector>

#include "app/src/editor/rings/ring_menu.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class EditorController;
class RingItem;

class ColorWheel final : public RingMenu {
  Q_OBJECT

 public:
  static constexpr int kMaxItems = 8;

  ColorWheel(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent = nullptr);

  // The colours the wheel offers, in ring order; a colour both in a swatch and in the palette repeats.
  static std::vector<Color> colorsOf(const EditorController& controller);
  // "Màu " + the colour's hex form.
  static QString labelFor(Color color);

  const std::vector<Color>& colors() const { return colors_; }

 private:
  class Middle;

  void sync(EditorController& controller);

  Middle* middleView_ = nullptr;
  std::vector<Color> colors_;
};

}  // namespace quorvel
