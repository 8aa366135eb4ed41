#pragma once
// How panels follow the controller of the nearest editor scope: through a hidden editor builder inside
// them. A builder joins the nearest scope when it is given its own parent; a panel that is itself given
// a parent later (added to a layout after it was built) hands that on with joinScopeBelow, from its
// ParentChange event.

#include <functional>

class QWidget;

namespace quorvel {

class EditorBuilder;
class EditorController;

// A hidden builder under owner that calls sync with the scope's controller when it joins a scope and
// on every notification; it joins the scope above owner at once when there is one. Make it last in
// owner's constructor: sync may run before it returns.
EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync);

// Asks every editor builder below root to join the nearest scope above it, where there is one.
void joinScopeBelow(QWidget* root);

}  // namespace quorvel
