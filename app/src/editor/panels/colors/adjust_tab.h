#pragma once
// The "Đổi màu" tab of the colour panel: shifts hue, saturation and value of the primary colour, of its
// ramp or of the whole palette ("Áp dụng", one undo step), with the covered colours before and after the
// shift; and recolours the primary into the secondary across the picture ("Thay màu"), by ramp and over
// every frame when asked.
//
// The scope, the three shifts and the three switches are this tab's own: they survive the controller's
// changes and are lost with the tab. A successful "Áp dụng" sets the shifts back to 0; a refused one
// keeps them (the controller's notice says why).

#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/commands/adjust_scope.h"
#include "core/src/model/rgba.h"

class QvButton;
class QvSegmented;
class QvSlider;

namespace quorvel {

class ColorBox;
class EditorController;
class RampStrip;
class ToggleChip;

class AdjustTab final : public QWidget {
  Q_OBJECT

 public:
  struct Shift {
    double hue = 0;         // degrees, −180..180
    double saturation = 0;  // −0.5..0.5
    double value = 0;       // −0.5..0.5
    bool isZero() const { return hue == 0 && saturation == 0 && value == 0; }
  };

  // Follows the nearest editor scope (followScope).
  explicit AdjustTab(QWidget* parent = nullptr);

  // The colours the scope covers: the palette, the primary's ramp, or the primary alone.
  static std::vector<Color> covered(EditorController& controller, AdjustScope scope);
  // Each colour shifted, except that near-black and near-white colours stay while keepBlackWhite is on.
  static std::vector<Color> preview(const std::vector<Color>& colors, const Shift& shift, bool keepBlackWhite);

  AdjustScope scope() const { return scope_; }
  const Shift& shift() const { return shift_; }
  bool keepBlackWhite() const { return keepBlackWhite_; }
  bool byRamp() const { return byRamp_; }
  bool allFrames() const { return allFrames_; }

  QvSegmented* scopeSwitch() const { return scopeSwitch_; }
  RampStrip* before() const { return before_; }
  RampStrip* after() const { return after_; }
  QvSlider* hueSlider() const { return hueSlider_; }
  QvSlider* saturationSlider() const { return saturationSlider_; }
  QvSlider* valueSlider() const { return valueSlider_; }
  QvButton* applyButton() const { return apply_; }
  QvButton* recolorButton() const { return recolor_; }

 private:
  void refresh();
  void apply();

  QPointer<EditorController> controller_;
  AdjustScope scope_ = AdjustScope::ramp;
  Shift shift_;
  bool keepBlackWhite_ = true;
  bool byRamp_ = true;
  bool allFrames_ = false;

  QvSegmented* scopeSwitch_ = nullptr;
  RampStrip* before_ = nullptr;
  RampStrip* after_ = nullptr;
  QvSlider* hueSlider_ = nullptr;
  QvSlider* saturationSlider_ = nullptr;
  QvSlider* valueSlider_ = nullptr;
  ToggleChip* keep_ = nullptr;
  QvButton* apply_ = nullptr;
  ColorBox* from_ = nullptr;
  ColorBox* to_ = nullptr;
  ToggleChip* byRampChip_ = nullptr;
  ToggleChip* allFramesChip_ = nullptr;
  QvButton* recolor_ = nullptr;
};

}  // namespace quorvel
