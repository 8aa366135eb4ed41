#pragma once
// The breakpoint explainer (ScreenIds::kBreakpoints): how the editor adapts to the four window-width
// classes, one card each (width range, devices, a drawing of the device with its canvas and panels, six
// rules), the card of this window's class marked "cửa sổ này", then four notes. Cards are laid out for
// the page's width W: 4 columns from 1300 px, 2 from 640, else 1, each (W - 2 x padding - gaps) / columns
// wide, the side padding 40 from 1000 px, else 20. Escape and "Dự án" go to the gallery. No state of its
// own: everything follows the window's size and width class.

#include <array>

#include <QString>
#include <QWidget>

#include "design/src/qv_adaptive_info.h"

class QGridLayout;
class QVBoxLayout;

namespace quorvel {

class BreakpointClassCard;
class ProviderContainer;

// The schematic device of a width class, in a 334 x 250 unit box scaled to its width.
class BreakpointDevice : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kAspect = 1.336;

  explicit BreakpointDevice(QvLayout layout, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override { return {334, 250}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvLayout layout_;
};

class BreakpointsScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 24;
  static constexpr int kNoteRowGap = 16;

  explicit BreakpointsScreen(ProviderContainer& container, QWidget* parent = nullptr);

  static int columnsFor(double width);
  static int sidePaddingFor(double width) { return width >= 1000 ? 40 : 20; }
  static int cardWidthFor(double width);

  int columns() const { return columns_; }
  QvLayout currentLayout() const { return current_; }
  void back();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void relayout();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  QVBoxLayout* column_ = nullptr;
  QGridLayout* classes_ = nullptr;
  QGridLayout* notes_ = nullptr;
  std::array<BreakpointClassCard*, 4> classCards_{};
  std::array<QWidget*, 4> noteCards_{};
  int columns_ = 0;
  QvLayout current_ = QvLayout::large;
  bool watching_ = false;
};

}  // namespace quorvel
