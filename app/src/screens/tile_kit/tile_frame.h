#pragma once
// The frame of the tile-map editors built on it (isometric, hexagonal, platformer): the top bar (back to
// the kind chooser, the titles, the editor switcher when there is room, the export button) over a body
// that follows the window:
// - three columns without a vertical hinge in a window at least 1000 wide: the left controls, the work
//   area, the right controls;
// - otherwise a control list (the switcher, then the left and the right controls) beside the work area
//   across a vertical hinge when the body is at least 600 wide;
// - otherwise one scrolling column: the work area, a line, the control list.
// Escape leads back to the kind chooser unless the editor binds it; the editor's chords run theirs (the
// skeleton of ToolFrame).

#include <functional>
#include <utility>
#include <vector>

#include <QSizeF>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_frame.h"

class QvAdaptiveInfo;
class QvButton;

namespace quorvel {

class TileKindSwitcher;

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

class TileFrame : public ToolFrame {
  Q_OBJECT

 public:
  static constexpr double kThreeColumnsMinWidth = 1000;
  static constexpr double kMinWorkHeight = 280;
  static constexpr int kControlGap = 14;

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
  // Whether a view has set a state with this subtitle since the frame was made: the views pass their
  // frame state only when it is new, so a hover or a tick touches the map and texts alone.
  bool showsSubtitle(const QString& subtitle) const { return stateSet_ && state_.subtitle == subtitle; }

  TileFrameLayout layoutShown() const { return static_cast<TileFrameLayout>(arrangementShown()); }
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
  int arrangementFor(const Room& room) const override;
  QWidget* build(int arrangement, const Room& room) override;
  void release() override;
  void follow(int arrangement, const Room& room) override;

 private:
  class Column;

  // The top bar's actions are made before the skeleton that holds them.
  TileFrame(TileKindSwitcher* barSwitcher, QvButton* exportButton, Parts parts, State state, QWidget* parent);
  void back();

  Parts parts_;
  State state_;
  bool stateSet_ = false;  // by a view, after the one the frame was made with
  TileKindSwitcher* barSwitcher_ = nullptr;
  TileKindSwitcher* listSwitcher_ = nullptr;
  QvButton* export_ = nullptr;
  QWidget* work_ = nullptr;  // the work area on the well colour
  Column* leftColumn_ = nullptr;
  Column* rightColumn_ = nullptr;
  Column* listColumn_ = nullptr;
};

}  // namespace quorvel
