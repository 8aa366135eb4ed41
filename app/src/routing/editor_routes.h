#pragma once
// The table of editor routes: every route that shows the editor screen, with the layout it forces and
// where its home button leads. It is the one list of them: the locations of the editor, the screen
// builders and the editor's home button all read it.
//
// A forced layout still goes through the layout rule, so a foldable device's posture can replace a fold
// layout; a route without one lets the window choose.

#include <optional>
#include <vector>

#include <QString>

#include "app/src/commands/editor_layout_kind.h"

namespace quorvel {

struct EditorRoute {
  QString screenId;                    // a registry id (ScreenIds::kMain, ScreenIds::kFoldOpen …)
  std::optional<EditorLayout> forced;  // none: the window chooses
  QString homeScreenId;                // ScreenIds::kGallery or, for the phone family, ScreenIds::kPhoneHome

  friend bool operator==(const EditorRoute&, const EditorRoute&) = default;
};

class EditorRoutes {
 public:
  EditorRoutes() = delete;

  // The ten editor routes, the unforced editor (ScreenIds::kMain) first.
  static const std::vector<EditorRoute>& all();
  // The route of that screen id; none for an id that names no editor route.
  static const EditorRoute* find(const QString& screenId);
  // The route of that screen id. ArgumentError "Not an editor route" for any other id.
  static const EditorRoute& of(const QString& screenId);
};

}  // namespace quorvel
