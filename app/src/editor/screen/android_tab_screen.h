#pragma once
// The editor in the Android tablet layout with its pen options ("/android-tab"), on any window. Its home
// is the phone home screen.

#include "app/src/editor/screen/fixed_layout_screen.h"

namespace quorvel {

using AndroidTabScreen = FixedLayoutScreen<EditorLayout::androidTab>;

}  // namespace quorvel
