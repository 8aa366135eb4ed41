#pragma once
// The editor arranged for a large desktop window, used for mouse, keyboard and pen tablet: the in-window
// menu row, the strip of tool options, the tool rail, the canvas with a hint about the pen's ends, a side
// panel of fixed width, and the status bar. Only the canvas area grows and shrinks with the window.
//
// The widgets are built once, the side panel's blocks in a turn of the event loop after the rest, and
// after their first paint (so that each turn stays within a frame); each panel follows the editor scope itself and brings itself up to date in place
// on every change of the controller. The pointer cell, the zoom readout and the pen readout follow their
// own narrow notifiers, so pointer and pen movement never reach a builder.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QTimer;
class QVBoxLayout;

namespace quorvel {

class DesktopColors;
class DesktopMenuRow;
class DesktopOptions;
class DesktopStatusBar;
class PenReadout;

class DesktopLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRailWidth = 52;
  static constexpr int kSidePanelWidth = 300;
  static inline const QString kCanvasHint =
      QStringLiteral("Đầu tẩy của bút Wacom tự chuyển sang Tẩy · nút bên dưới = Hút màu");

  // Must be built under an editor scope (parent given), with actions that carry the providers and the
  // pen-sample notifier (std::logic_error otherwise). Takes the stack as its child; the stack is handed
  // on to the next layout before this one goes.
  DesktopLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  QWidget* canvasArea() const { return canvasArea_; }
  DesktopMenuRow* menuRow() const { return menuRow_; }
  DesktopOptions* options() const { return options_; }
  DesktopStatusBar* statusBar() const { return statusBar_; }
  // The side panel's: null until the turn after the layout is built (and painted, when shown).
  PenReadout* penReadout() const { return penReadout_; }
  DesktopColors* colors() const { return colors_; }
  // How many times the controller's changes brought the layout's panels up to date, all together.
  int builds() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* buildSidePanel(PenSampleNotifier& samples);
  void fillSidePanel(QWidget& content, QVBoxLayout& blocks, PenSampleNotifier& samples);

  QWidget* canvasArea_ = nullptr;
  DesktopMenuRow* menuRow_ = nullptr;
  DesktopOptions* options_ = nullptr;
  DesktopStatusBar* statusBar_ = nullptr;
  PenReadout* penReadout_ = nullptr;
  DesktopColors* colors_ = nullptr;
  // Fills the side panel; null once it has.
  QTimer* fill_ = nullptr;
  bool painted_ = false;
};

}  // namespace quorvel
