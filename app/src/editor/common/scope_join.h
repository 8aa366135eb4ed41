#pragma once
// The one way a panel follows the editor: followScope, last in the panel's constructor. The panel then
// joins the nearest EditorScope above it wherever it stands (built with a parent, given one later, or
// first shown under a scope), and its sync runs on joining, on every change of that scope's controller
// and when the scope's members change. A piece owned by a composite may instead take sync() from its
// owner; nothing else follows the controller. app/src/editor/README.md shows the pattern.

#include <functional>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvel {

class EditorBuilder;
class EditorController;
class EditorScope;

// A hidden builder under owner that calls sync with the scope's controller when it joins a scope and
// on every notification; it joins the scope above owner at once when there is one, and again whenever
// owner is given a parent (every builder below owner then joins) or shown. Make it last in owner's
// constructor: sync may run before it returns.
EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync);

// The tap action of a control under a scope: runs act with the nearest scope above control when the
// tap comes (nothing where there is none), inside the controller's boundary: an exception becomes the
// controller's notice instead of reaching the event loop.
std::function<void()> scopeAction(QWidget* control, std::function<void(EditorScope&)> act);

// Asks every editor builder below root to join the nearest scope above it, where there is one.
void joinScopeBelow(QWidget* root);

// One connection from a narrow notifier the scope holds (the controller's pulse, the canvas view) to a
// readout, for readouts that must not wait for the controller's change. A readout calls follow from its
// followScope sync: it connects again only when the notifier is another object than last time.
class NotifierLink {
 public:
  NotifierLink() = default;
  NotifierLink(const NotifierLink&) = delete;
  NotifierLink& operator=(const NotifierLink&) = delete;
  ~NotifierLink() { QObject::disconnect(connection_); }

  // Returns true when it connected anew (the readout reads its notifier then).
  template <typename Sender, typename Signal, typename Slot>
  bool follow(Sender* sender, Signal signal, const QObject* context, Slot slot) {
    if (sender_ == sender && connection_) return false;
    QObject::disconnect(connection_);
    sender_ = sender;
    connection_ = QObject::connect(sender, signal, context, std::move(slot));
    return true;
  }

 private:
  QPointer<QObject> sender_;
  QMetaObject::Connection connection_;
};

}  // namespace quorvel
