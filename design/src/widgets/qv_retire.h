#pragma once
// Replacing a widget from inside one of its own callbacks.

class QWidget;

namespace quorvel {

// Takes widget out of the tree now (hidden, no parent: searches by key no longer find it) and deletes it
// later: a callback of one of its controls may still be running. Does nothing for null.
void retire(QWidget* widget);

}  // namespace quorvel
