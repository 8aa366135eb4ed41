#pragma once
// The design system's scroll strip (QvScrollStrip) for the editor's bars and panels, never taking the
// keyboard focus: a sideways strip shows no scroll bar and takes the vertical wheel too; a column shows
// its bar only when the content is taller.

#include <Qt>

class QScrollArea;
class QWidget;

namespace quorvel {

// Takes ownership of content.
QScrollArea* quietScroll(QWidget* content, Qt::Orientation along);

}  // namespace quorvel
