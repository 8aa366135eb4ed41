#pragma once
// The fixed device screens: editor screens whose route forces one device's layout, whatever the window.
// Their rows of the editor-route table (app/src/routing/editor_routes.h) give each its layout and its
// home; each is a type of its own so a device screen can be told from the editor it shows. The forced
// layout still goes through the layout rule, so a foldable device's posture can replace a fold layout.

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

// The desktop layout on any window (ScreenIds::kDesktop); no window size replaces it. Its home is the gallery.
class DesktopScreen final : public EditorScreen {
 public:
  using EditorScreen::EditorScreen;
};

// An open foldable (ScreenIds::kFoldOpen). On a foldable device the posture decides; when it asks for no fold
// layout, the size rules do. Its home is the phone home screen.
class FoldOpenScreen final : public EditorScreen {
 public:
  using EditorScreen::EditorScreen;
};

// A half-folded foldable (ScreenIds::kFoldTabletop). On a foldable device the posture decides; otherwise the
// layout stays. Its home is the gallery.
class FoldTabletopScreen final : public EditorScreen {
 public:
  using EditorScreen::EditorScreen;
};

// A closed foldable's cover screen (ScreenIds::kFoldCover). On a foldable device the posture decides; otherwise
// the layout stays. Its home is the phone home screen.
class FoldCoverScreen final : public EditorScreen {
 public:
  using EditorScreen::EditorScreen;
};

// The Android tablet layout with its pen options (ScreenIds::kAndroidTab), on any window. Its home is the phone
// home screen.
class AndroidTabScreen final : public EditorScreen {
 public:
  using EditorScreen::EditorScreen;
};

}  // namespace quorvel
