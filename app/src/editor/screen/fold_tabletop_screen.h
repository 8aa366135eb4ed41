#pragma once
// The editor in the layout of a half-folded foldable ("/fold-tabletop"). On a foldable device the posture
// decides; otherwise the layout stays. Its home is the gallery.

#include "app/src/editor/screen/fixed_layout_screen.h"

namespace quorvel {

using FoldTabletopScreen = FixedLayoutScreen<EditorLayout::foldTabletop>;

}  // namespace quorvel
