#pragma once
// The settings of the light ink and the action that lights the whole current frame of the active layer:
// the direction, hard or soft shading, reflected light, and "Đổ sáng cả khung". Every value is read from
// the controller's document and every control calls one controller operation; the controls are updated in
// place when the controller notifies.
//
// From kOneRowWidth of available width the controls stand in one row with the action at the right end;
// narrower, all five flow in wrapping lines, each control centred vertically in its line.

#include <QPointer>
#include <QWidget>
#include <vector>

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

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sync();
  // Places the controls for the width (when apply) and returns the height they take.
  int arrange(int width, bool apply) const;

  QPointer<EditorController> controller_;
  QvElidedLine* caption_;
  QvSegmented* directions_;
  QvSegmented* hardness_;
  ToggleChip* reflect_;
  QvTapArea* lightFrame_;
  std::vector<QWidget*> controls_;
};

}  // namespace quorvel
