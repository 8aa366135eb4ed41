#pragma once
// The settings of the light ink and the action that lights the whole current frame of the active layer:
// the direction, hard or soft shading, reflected light, and "Đổ sáng cả khung". Every value is read from
// the controller's document and every control calls one controller operation; the controls are updated in
// place when the controller notifies.
//
// The five controls always stand in one row, so the light ink adds one row to the options bar and no
// more. From kOneRowWidth of available width the row fills it with the action at the right end;
// narrower, the row keeps its own width in a sideways strip that scrolls (the wheel reaches its end).

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QvSegmented;
class QvTapArea;
class QvElidedLine;

namespace quorvel {

class EditorController;
class ToggleChip;

class LightControls final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kOneRowWidth = 800;
  static constexpr int kGap = 8;
  static constexpr int kControlHeight = 44;
  static constexpr int kDirectionsWidth = 360;
  static constexpr int kHardnessWidth = 120;

  // Follows the nearest editor scope (followScope).
  explicit LightControls(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The strip the row scrolls in below kOneRowWidth.
  QScrollArea* strip() const { return strip_; }

 private:
  void sync();

  QPointer<EditorController> controller_;
  QScrollArea* strip_;
  QvElidedLine* caption_;
  QvSegmented* directions_;
  QvSegmented* hardness_;
  ToggleChip* reflect_;
  QvTapArea* lightFrame_;
};

}  // namespace quorvel
