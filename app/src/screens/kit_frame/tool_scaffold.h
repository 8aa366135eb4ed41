#pragma once
// The frame of a tool screen: the top bar, an optional notice strip, and a body of the workspace (with
// an optional narrow rail on its left) and an optional settings panel. The body's arrangement follows
// its room and the window's hinge, chosen again on every resize (a setState rebuilds it only when the
// panel's width or side changes):
// - a vertical hinge and at least 600 px: the workspace and the panel on either side of the hinge;
// - otherwise from 1000 px: side by side, the panel panelWidth wide (first when panelLeft);
// - otherwise stacked in a vertical scroll: the workspace, a divider line, the padded panel.
// Escape runs onBack unless the screen binds Escape itself; the screen's other chords run theirs (the
// skeleton of ToolFrame).

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_frame.h"

namespace quorvel {

// The arrangement of the body.
enum class ToolLayout { workspaceOnly, hingeSplit, sideBySide, stacked };

class ToolScaffold : public ToolFrame {
  Q_OBJECT

 public:
  static constexpr double kSideBySideMinWidth = 1000;
  static constexpr double kMinWorkspaceHeight = 280;

  // The pieces the scaffold holds for good; it takes ownership of every widget.
  struct Parts {
    QWidget* workspace = nullptr;
    QWidget* panel = nullptr;           // none: the workspace fills the body
    QWidget* rail = nullptr;
    std::vector<QWidget*> actions;      // the top bar's buttons, in order
  };

  // What the screen may change on any rebuild.
  struct State {
    QString backLabel;
    std::function<void()> onBack;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> notice;
    double panelWidth = 360;
    std::optional<double> workspaceHeight;  // stacked only
    QMargins panelPadding = QMargins(16, 16, 16, 16);
    Shortcuts shortcuts;
    bool panelLeft = false;
    std::optional<QString> backKey;
  };

  ToolScaffold(Parts parts, State state, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  ToolLayout layoutShown() const { return static_cast<ToolLayout>(arrangementShown()); }
  QWidget* noticeStrip() const;
  QWidget* workspace() const { return parts_.workspace; }
  QWidget* panel() const { return parts_.panel; }

  // The arrangement for a body of that size.
  static ToolLayout layoutFor(bool hasPanel, bool verticalHinge, const QSizeF& body);
  // The workspace's height when stacked: the given one, else 0.9 × width within 280 and the larger of
  // 280 and 0.6 × height.
  static double stackedWorkspaceHeight(const QSizeF& body, std::optional<double> workspaceHeight);

 protected:
  int arrangementFor(const Room& room) const override;
  QWidget* build(int arrangement, const Room& room) override;
  // Takes the workspace (with its rail) and the panel out of the present arrangement.
  void release() override;
  void follow(int arrangement, const Room& room) override;

 private:
  class PanelBox;
  class NoticeStrip;

  Parts parts_;
  State state_;
  NoticeStrip* noticeStrip_ = nullptr;
  QWidget* withRail_ = nullptr;      // the workspace with its rail
  QWidget* paddedPanel_ = nullptr;   // the panel inside its padding
  PanelBox* panelBox_ = nullptr;
};

}  // namespace quorvel
