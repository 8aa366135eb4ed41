/*
 * Maps the layout that a route forces to the home screen its editor returns to; a route that
 * forces none gets the gallery.
 */
#include "app/src/editor/screen/editor_home.h"

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {

EditorHome EditorHome::of(std::optional<EditorLayout> forced) {
  bool phoneFamily = false;
  if (forced) {
    switch (*forced) {
      case EditorLayout::phone:
      case EditorLayout::phoneLandscape:
      case EditorLayout::fold:
      case EditorLayout::foldCover:
      case EditorLayout::androidTab:
        phoneFamily = true;
        break;
      default:
        break;
    }
  }
  const QString id = phoneFamily ? ScreenIds::kPhoneHome : ScreenIds::kGallery;
  // The route is derived from the id, so the two fields cannot disagree.
  return {id, Locations::of(id)};
}

}  // namespace quorvel
