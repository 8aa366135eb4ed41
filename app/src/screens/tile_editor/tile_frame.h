#pragma once
// The frame of the tile-map editors built on it (isometric, hexagonal, platformer): the top bar (back to
// the kind chooser, the titles, the editor switcher when there is room, the export button) over a body
// that follows the window:
// - three columns without a vertical hinge in a window at least 1000 wide: the left controls, the work
//   area, the right controls;
// - otherwise a control list (the switcher, then the left and the right controls) beside the work area
//   across a vertical hinge when the body is at least 600 wide;
// - otherwise one scrolling column: the work area, a line, the control list.
// Escape leads back to the kind chooser unless the editor binds it; the editor's chords run theirs.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/screen_keys.h"

class QScrollArea;
class QVBoxLayout;
class QvAdaptiveInfo;
class QvButton;

namespace quorvel {

class TileKindSwitcher;
class ToolTopBar;

// The map view with what stands under it (a TilePill first), centred in a 16 px margin.
class TileWorkArea : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of the view and the extras.
  TileWorkArea(QWidget* view, std::vector<QWidget*> extras, QWidget* parent = nullptr);
  QWidget* view() const { return view_; }

 private:
  QWidget* view_;
};

enum class TileFrameLayout { threeColumns, hingeSplit, stacked };

class TileFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kThreeColumnsMinWidth = 1000;
  static constexpr double kHingeMinWidth = 600;
  static constexpr double kHingeGap = 8;
  static constexpr double kMinWorkHeight = 280;
  static constexpr int kControlGap = 14;

  using Shortcuts = ScreenShortcuts;

  // The pieces the frame holds for good; it takes ownership of every widget.
  struct Parts {
    std::vector<QWidget*> left;
    std::vector<QWidget*> right;
    TileWorkArea* workArea = nullptr;
  };

  struct State {
    QString screenId;  // marks the switcher's current entry
    QString title;
    QString subtitle;
    QString exportLabel;
    std::function<void()> onExport;
    // Navigation to another screen by id: back to the chooser and the switcher's entries.
    std::function<void(const QString& screenId)> onGo;
    Shortcuts shortcuts;
    double leftWidth = 280;
    double rightWidth = 300;
  };

  TileFrame(Parts parts, State state, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  TileFrameLayout layoutShown() const { return shown_; }
  ToolTopBar* topBar() const { return topBar_; }
  QWidget* body() const { return body_; }
  TileWorkArea* workArea() const { return parts_.workArea; }
  // The switcher of the top bar (shown in three columns only) and the one that heads the control list.
  TileKindSwitcher* barSwitcher() const { return barSwitcher_; }
  TileKindSwitcher* listSwitcher() const { return listSwitcher_; }
  QvButton* exportButton() const { return export_; }

  // The arrangement for a window and a body of that size.
  static TileFrameLayout layoutFor(const QvAdaptiveInfo& window, const QSizeF& body);
  // The work area's height in one column: 0.8 × width within 280 and the larger of 280 and 0.6 × height.
  static double stackedWorkHeight(const QSizeF& body);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Column;

  void relayout();
  void detach();
  void syncTopBar();
  void back();

  Parts parts_;
  State state_;
  ToolTopBar* topBar_ = nullptr;
  TileKindSwitcher* barSwitcher_ = nullptr;
  TileKindSwitcher* listSwitcher_ = nullptr;
  QvButton* export_ = nullptr;
  QWidget* body_ = nullptr;
  QWidget* work_ = nullptr;  // the work area on the well colour
  Column* leftColumn_ = nullptr;
  Column* rightColumn_ = nullptr;
  Column* listColumn_ = nullptr;
  QPointer<QWidget> arrangement_;
  TileFrameLayout shown_ = TileFrameLayout::stacked;
  bool arranged_ = false;
};

}  // namespace quorvel
