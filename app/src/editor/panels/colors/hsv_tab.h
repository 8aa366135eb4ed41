#pragma once
// The "Chọn HSV" tab of the colour panel: mixes a working colour from a saturation/value square and a
// hue bar, compares it with the primary ("Cũ", "Mới"), warns when the palette holds a nearly equal
// colour and offers it ("Dùng"), shows the seven-step ramp generated from it (a tap takes a ramp colour
// as the working colour), and brings the working colour into the document as a custom colour, as the
// primary's replacement everywhere, or as a ramp of custom colours. Dragging never changes the document;
// only the buttons do.
//
// The working colour, the ramp's hue shift and contrast are this tab's own: they survive the
// controller's changes and are lost with the tab. Whenever the primary changes, the working colour
// becomes the new primary.

#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "core/src/color/color.h"

class QvButton;
class QvSlider;
class QvStyledText;

namespace quorvel {

class ColorBox;
class EditorController;
class HueBar;
class RampStrip;
class SvSquare;

class HsvTab final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kDefaultHueShift = 18;
  static constexpr double kDefaultContrast = 1;

  // Follows the nearest editor scope (followScope).
  explicit HsvTab(QWidget* parent = nullptr);

  const Hsv& working() const { return hsv_; }
  Color draft() const { return hsv_.toRgba(); }
  double hueShift() const { return hueShift_; }
  double contrast() const { return contrast_; }

  SvSquare* square() const { return square_; }
  HueBar* hueBar() const { return hue_; }
  ColorBox* oldColor() const { return old_; }
  ColorBox* newColor() const { return new_; }
  QvStyledText* duplicateText() const { return duplicate_; }
  QvButton* useButton() const { return use_; }
  RampStrip* ramp() const { return ramp_; }
  QvButton* addCustomButton() const { return addCustom_; }
  QvButton* replaceButton() const { return replace_; }
  QvButton* addRampButton() const { return addRamp_; }

 private:
  void sync(EditorController& controller);
  // Shows the working colour and what follows from it.
  void refresh();
  void setWorking(const Hsv& hsv);

  QPointer<EditorController> controller_;
  Hsv hsv_{0, 0, 0, 255};
  std::optional<Color> base_;
  double hueShift_ = kDefaultHueShift;
  double contrast_ = kDefaultContrast;
  std::optional<int> nearDuplicate_;

  SvSquare* square_ = nullptr;
  HueBar* hue_ = nullptr;
  ColorBox* old_ = nullptr;
  ColorBox* new_ = nullptr;
  QvStyledText* duplicate_ = nullptr;
  QvButton* use_ = nullptr;
  RampStrip* ramp_ = nullptr;
  QvSlider* hueShiftSlider_ = nullptr;
  QvSlider* contrastSlider_ = nullptr;
  QvButton* addCustom_ = nullptr;
  QvButton* replace_ = nullptr;
  QvButton* addRamp_ = nullptr;
};

}  // namespace quorvel
