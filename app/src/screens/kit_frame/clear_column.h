#pragma once
// Columns of a page body that let the page's own background show through: a plain column with its
// margins and spacing, and a vertical scroll around a content, resized to its width, never sideways.

#include <QMargins>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace quorvel {

// A new widget with a vertical layout of these margins and spacing; the layout is handed back in layout.
QWidget* clearColumn(QMargins margins, int spacing, QVBoxLayout*& layout);

// A frameless scroll area around content, transparent with its viewport and the content.
QScrollArea* clearScroll(QWidget* content);

}  // namespace quorvel
