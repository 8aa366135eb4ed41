#include "app/src/routing/editor_routes.h"

#include "app/src/routing/screen_ids.h"
#include "core/src/base/errors.h"

namespace quorvel {

const std::vector<EditorRoute>& EditorRoutes::all() {
  using L = EditorLayout;
  // The phone, phone-landscape, fold, fold-cover and Android tablet routes belong to the phone family and
  // go home to the phone home screen; every other one, the tabletop fold included, to the gallery.
  static const std::vector<EditorRoute> routes{
      {ScreenIds::kMain, std::nullopt, ScreenIds::kGallery},
      {ScreenIds::kPortrait, L::portrait, ScreenIds::kGallery},
      {ScreenIds::kIPadMini, L::mini, ScreenIds::kGallery},
      {ScreenIds::kPhoneEditor, L::phone, ScreenIds::kPhoneHome},
      {ScreenIds::kPhoneLandscape, L::phoneLandscape, ScreenIds::kPhoneHome},
      {ScreenIds::kDesktop, L::desktop, ScreenIds::kGallery},
      {ScreenIds::kFoldOpen, L::fold, ScreenIds::kPhoneHome},
      {ScreenIds::kFoldTabletop, L::foldTabletop, ScreenIds::kGallery},
      {ScreenIds::kFoldCover, L::foldCover, ScreenIds::kPhoneHome},
      {ScreenIds::kAndroidTab, L::androidTab, ScreenIds::kPhoneHome},
  };
  return routes;
}

const EditorRoute* EditorRoutes::find(const QString& screenId) {
  for (const EditorRoute& route : all()) {
    if (route.screenId == screenId) return &route;
  }
  return nullptr;
}

const EditorRoute& EditorRoutes::of(const QString& screenId) {
  if (const EditorRoute* route = find(screenId)) return *route;
  throw ArgumentError("Invalid argument (editorScreenId): Not an editor route: \"" + screenId.toStdString() + "\"");
}

}  // namespace quorvel
