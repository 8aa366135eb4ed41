#pragma once
// The editor in the desktop layout on any window ("/desktop"); no window size replaces it. Its home is
// the gallery.

#include "app/src/editor/screen/fixed_layout_screen.h"

namespace quorvel {

using DesktopScreen = FixedLayoutScreen<EditorLayout::desktop>;

}  // namespace quorvel
