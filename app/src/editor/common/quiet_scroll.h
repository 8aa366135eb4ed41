#pragma once
// A scroll area that draws nothing of its own (no frame, no background) around content that paints
// itself, resized to the area across the scrolling direction. A sideways strip shows no scroll bar (the
// wheel and the trackpad scroll it); a column shows its bar only when the content is taller.

#include <Qt>

class QScrollArea;
class QWidget;

namespace quorvel {

// Takes ownership of content.
QScrollArea* quietScroll(QWidget* content, Qt::Orientation along);

}  // namespace quorvel
