#pragma once
// The floating notice of tool screens and editor panels, at the bottom of the window: the outcome of an
// action (an export and its path, a save, an error text), optionally with one action button. Only one is
// shown at a time and the newest wins. Without an action it hides after 3 s; with one it stays until its
// action is pressed, it is swiped away or the next notice replaces it. Separate from the desktop shell's
// own notices: it stands above them (and above a page's own notice) while they are shown, so that
// neither covers the other.

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/editor/controller/editor_clock.h"

class QvStyledText;
class QvTapArea;

namespace quorvel {

// The one action a notice may carry: its button's label and what pressing it does.
struct ToastAction {
  QString label;
  std::function<void()> onPressed;
};

// The window's notice host: a floating box over the bottom of the window, shown while a notice is.
class ToastHost : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowMs = 3000;
  // A notice with an action has this display time, but nothing hides it when it runs out.
  static constexpr int kActionShowMs = 6000;
  // A horizontal drag this long over the notice swipes it away.
  static constexpr int kSwipePx = 48;

  // Installs the host of window; time runs on clock (the application's timers when null).
  static ToastHost* install(QWidget* window, std::shared_ptr<EditorClock> clock = nullptr);
  // The host of the window the widget is in, or null.
  static ToastHost* of(const QWidget* context);

  // Replaces whatever notice is shown by this one.
  void show(const QString& message, std::optional<ToastAction> action = std::nullopt);
  // Hides the notice now.
  void dismiss();

  bool isShowing() const { return showing_; }
  QString message() const;
  // The action's button while a notice with an action is shown, else null.
  QvTapArea* actionButton() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ToastHost(QWidget* window, std::shared_ptr<EditorClock> clock);
  void place();
  void runAction();

  std::shared_ptr<EditorClock> clock_;
  std::unique_ptr<EditorTimer> hideTimer_;
  QvStyledText* text_ = nullptr;
  QvTapArea* button_ = nullptr;
  QvStyledText* buttonLabel_ = nullptr;
  std::function<void()> onAction_;
  bool showing_ = false;
  std::optional<QPointF> pressAt_;
};

// Shows the notice through the host of context's window; does nothing when there is none.
void showToast(const QWidget* context, const QString& message, std::optional<ToastAction> action = std::nullopt);

}  // namespace quorvel
