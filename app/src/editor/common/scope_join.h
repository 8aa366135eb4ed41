#pragma once
// How panels reach the nearest editor scope. They follow its controller through a hidden editor builder
// inside them. A builder joins the nearest scope when it is given its own parent; a panel that is itself given
// a parent later (added to a layout after it was built) hands that on with joinScopeBelow, from its
// ParentChange event.

#include <functional>

class QWidget;

namespace quorvel {

class EditorBuilder;
class EditorController;
class EditorScope;

// A hidden builder under owner that calls sync with the scope's controller when it joins a scope and
// on every notification; it joins the scope above owner at once when there is one. Make it last in
// owner's constructor: sync may run before it returns.
EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync);

// The tap action of a control under a scope: runs act with the nearest scope above control when the
// tap comes (nothing where there is none), inside the controller's boundary: an exception becomes the
// controller's notice instead of reaching the event loop.
std::function<void()> scopeAction(QWidget* control, std::function<void(EditorScope&)> act);

// Asks every editor builder below root to join the nearest scope above it, where there is one.
void joinScopeBelow(QWidget* root);

}  // namespace quorvel
