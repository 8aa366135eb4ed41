#pragma once
// Panels follow the controller through editor builders inside them. A builder joins the nearest editor
// scope when it is given its own parent; a panel that is itself given a parent later (added to a layout
// after it was built) hands that on with this call, from its ParentChange event.

class QWidget;

namespace quorvel {

// Asks every editor builder below root to join the nearest scope above it, where there is one.
void joinScopeBelow(QWidget* root);

}  // namespace quorvel
