#pragma once
// The ten arrangements of the editor, one per kind of window or device. Named here, below routing, so
// that an editor route can force one; the rule that picks one for a window and each arrangement's sheet
// placement are in app/src/editor/layouts/editor_layout.h.

namespace quorvel {

enum class EditorLayout { main, portrait, mini, phone, phoneLandscape, fold, foldTabletop, foldCover, androidTab, desktop };

}  // namespace quorvel
