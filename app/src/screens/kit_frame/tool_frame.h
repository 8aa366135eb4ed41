#pragma once
// The skeleton of every tool screen's frame: the tool top bar, an optional strip under it and a body
// whose arrangement the frame built on it chooses and makes. The skeleton arranges the body again on
// every resize of it and every change of the window's metrics, fills the page with the surface colour,
// takes the focus when it shows (so the keys work before anything is clicked) and runs the key rule:
// Escape runs the heading's onBack unless the screen binds Escape itself; the screen's chords run theirs.
//
// A frame built on it (ToolScaffold, AssetToolLayout, TileFrame) says which of its arrangements fits a
// room, builds that one from the pieces it holds for good, takes those pieces out again before the
// arrangement goes, and lets the arrangement shown follow a new room. A tool screen configures one of
// those frames; it does not derive from this one.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/screen_keys.h"
#include "design/src/qv_adaptive_info.h"

class QScrollArea;

namespace quorvel {

class ToolTopBar;

class ToolFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kHingeMinWidth = 600;
  static constexpr double kHingeGap = 8;

  using Shortcuts = ScreenShortcuts;

  // What the top bar shows and the keys do.
  struct Heading {
    QString backLabel;
    std::optional<QString> backKey;  // the back button's key
    std::function<void()> onBack;    // the back button's and Escape's
    QString title;
    std::optional<QString> subtitle;
    Shortcuts shortcuts;
  };

  // What an arrangement is chosen for.
  struct Room {
    QvAdaptiveInfo window;
    QSizeF body;
    // Where a split at the window's hinge falls, in the body's coordinates: the window's hinge itself
    // when it misses the body, none without a hinge.
    std::optional<QRectF> hinge;
  };

  ToolTopBar* topBar() const { return topBar_; }
  QWidget* body() const { return body_; }

 signals:
  // When the frame shows and whenever the window's metrics change, once the body is arranged for them:
  // pieces that follow the window along with the frame listen here.
  void windowChanged();

 protected:
  // Takes ownership of the actions, the top bar's buttons in order.
  explicit ToolFrame(std::vector<QWidget*> actions, QWidget* parent = nullptr);

  // Takes effect at the next relayout.
  void setHeading(Heading heading) { heading_ = std::move(heading); }
  const Heading& heading() const { return heading_; }
  // Puts a strip between the top bar and the body; the frame takes ownership of it.
  void putUnderTopBar(QWidget* strip);

  // Shows the top bar and the arrangement the room asks for: a new one when it differs from the one
  // shown or after rearrange(), otherwise the one shown follows the room.
  void relayout();
  // The next relayout builds the arrangement anew: what it was built with has changed.
  void rearrange() { arranged_ = false; }
  int arrangementShown() const { return shown_; }
  QWidget* arrangementWidget() const { return arrangement_; }

  // Which of the frame's arrangements fits the room.
  virtual int arrangementFor(const Room& room) const = 0;
  // Makes that arrangement of the pieces; the body takes it and deletes it when it goes.
  virtual QWidget* build(int arrangement, const Room& room) = 0;
  // Takes the pieces held for good out of the arrangement shown, just before it is deleted.
  virtual void release() = 0;
  // Lets the arrangement shown follow a new room (a hinge that moved, a new height).
  virtual void follow(int arrangement, const Room& room);

  // A vertical scroll without a frame, a horizontal bar, a background or a keyboard stop of its own.
  static QScrollArea* verticalScroll();
  // One holding content, which paints its own background.
  static QScrollArea* verticalScroll(QWidget* content);
  static void holdIn(QScrollArea* scroll, QWidget* content);

  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followWindow();
  Room measure() const;
  void syncTopBar(const QvAdaptiveInfo& window);

  Heading heading_;
  ToolTopBar* topBar_ = nullptr;
  QWidget* body_ = nullptr;
  QPointer<QWidget> arrangement_;
  int shown_ = 0;
  bool arranged_ = false;
};

}  // namespace quorvel
