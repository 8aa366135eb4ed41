#pragma once
// The frame of the asset tools that work on one picture with options on both sides (atlas packer,
// pixel font, nine-slice): the tool top bar over a body of a left panel, the work area and a right
// panel, arranged by the body's room and the window's hinge, chosen again on every resize:
// - a vertical hinge and at least 600 px: the work area (scrolling) left of the hinge, both panels in
//   one scrolling column right of it, 8 px off the hinge;
// - otherwise from 1100 px: the left panel, the work area (bounded height) and the right panel in a row;
//   the work area scrolls when its blocks need more than that height;
// - otherwise one vertical scroll of the work area (unbounded height), the left and the right panel.
// Escape runs onBack wherever the focus is inside the frame, and with no control focused: the frame
// takes the focus when it shows. The screen's extra chords come after Escape (a later equal chord wins).

#include <functional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/screen_keys.h"

namespace quorvel {

class ToolTopBar;

class AssetToolLayout : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kHingeMinWidth = 600;
  static constexpr double kWideMinWidth = 1100;
  static constexpr double kHingeGap = 8;
  static constexpr int kPanelPadding = 16;

  enum class Arrangement { dualScreen, wide, narrow };
  using Shortcuts = ScreenShortcuts;

  // The pieces the frame holds for good; it takes ownership of every widget.
  struct Parts {
    QWidget* leftPanel = nullptr;
    QWidget* work = nullptr;
    QWidget* rightPanel = nullptr;
    std::vector<QWidget*> actions;  // the top bar's buttons, in order
  };

  // What the tool may change on any rebuild.
  struct State {
    QString backLabel;
    QString backKey;
    std::function<void()> onBack;
    QString title;
    QString subtitle;
    double leftWidth = 320;
    double rightWidth = 340;
    QMargins workPadding = QMargins(24, 20, 24, 20);
    Shortcuts extraShortcuts;
  };

  AssetToolLayout(Parts parts, State state, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  static Arrangement arrangementFor(bool verticalHinge, double bodyWidth);
  Arrangement arrangementShown() const { return shown_; }
  ToolTopBar* topBar() const { return topBar_; }
  QWidget* body() const { return body_; }
  QWidget* work() const { return parts_.work; }
  QWidget* leftPanel() const { return parts_.leftPanel; }
  QWidget* rightPanel() const { return parts_.rightPanel; }
  // The hinge the dual-screen arrangement splits at, in the body's coordinates; none otherwise.
  std::optional<QRectF> splitHinge() const { return splitHinge_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Pad;
  class SideBox;

  void relayout();
  void detach();
  void syncTopBar();

  Parts parts_;
  State state_;
  ToolTopBar* topBar_ = nullptr;
  QWidget* body_ = nullptr;
  Pad* workPad_ = nullptr;   // the work area with its padding on the work colour
  Pad* leftPad_ = nullptr;   // the left panel with its padding
  Pad* rightPad_ = nullptr;  // the right panel with its padding
  QPointer<QWidget> arrangement_;
  Arrangement shown_ = Arrangement::narrow;
  bool arranged_ = false;
  std::optional<QRectF> splitHinge_;
};

}  // namespace quorvel
