#pragma once
// The editor in the layout of a closed foldable's cover screen ("/fold-cover"). On a foldable device the
// posture decides; otherwise the layout stays. Its home is the phone home screen.

#include "app/src/editor/screen/fixed_layout_screen.h"

namespace quorvel {

using FoldCoverScreen = FixedLayoutScreen<EditorLayout::foldCover>;

}  // namespace quorvel
