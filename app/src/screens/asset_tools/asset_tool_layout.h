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
// The skeleton is ToolFrame's.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_frame.h"

namespace quorvel {

class AssetToolLayout : public ToolFrame {
  Q_OBJECT

 public:
  static constexpr double kWideMinWidth = 1100;
  static constexpr int kPanelPadding = 16;

  enum class Arrangement { dualScreen, wide, narrow };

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
  Arrangement arrangementShown() const { return static_cast<Arrangement>(ToolFrame::arrangementShown()); }
  QWidget* work() const { return parts_.work; }
  QWidget* leftPanel() const { return parts_.leftPanel; }
  QWidget* rightPanel() const { return parts_.rightPanel; }
  // The hinge the dual-screen arrangement splits at, in the body's coordinates; none otherwise.
  std::optional<QRectF> splitHinge() const { return splitHinge_; }

 protected:
  int arrangementFor(const Room& room) const override;
  QWidget* build(int arrangement, const Room& room) override;
  void release() override;
  void follow(int arrangement, const Room& room) override;

 private:
  class Pad;
  class SideBox;

  Parts parts_;
  State state_;
  Pad* workPad_ = nullptr;   // the work area with its padding on the work colour
  Pad* leftPad_ = nullptr;   // the left panel with its padding
  Pad* rightPad_ = nullptr;  // the right panel with its padding
  std::optional<QRectF> splitHinge_;
};

}  // namespace quorvel
