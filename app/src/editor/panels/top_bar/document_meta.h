#pragma once
// The texts the editor's top bars show for the open document: its file name and its summary line, in
// the two styles every layout uses for them.

#include <QString>

#include "design/src/qv_text_style.h"

namespace quorvel {

class EditorController;

// "32 × 32 · 4 khung · Sweetie 16"; with the frame, "32 × 32 · khung 2/4" (the current frame counted
// from 1).
QString documentMeta(const EditorController& controller, bool withFrame = false);
// The document's name followed by ".qvl".
QString documentFileName(const EditorController& controller);

// Monospaced 15, bold, in the light text colour: the file name in top bars.
QvTextStyle fileNameStyle();
// Monospaced 12 in the muted colour: the summary line.
QvTextStyle metaStyle();

}  // namespace quorvel
