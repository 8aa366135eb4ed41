#pragma once
// The editor in the layout of an open foldable ("/fold-open"). On a foldable device the posture decides;
// when it asks for no fold layout, the size rules do. Its home is the phone home screen.

#include "app/src/editor/screen/fixed_layout_screen.h"

namespace quorvel {

using FoldOpenScreen = FixedLayoutScreen<EditorLayout::fold>;

}  // namespace quorvel
