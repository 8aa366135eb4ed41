/*
 * Supplies the registry ids as one shared list, created on the first call and returned by
 * reference afterwards.
 */
#include "app/src/routing/screen_ids.h"

namespace quorvel {

const QStringList& ScreenIds::all() {
  // Declaring a constant does not add it here: a new registry id must be inserted by hand at its
  // registry position. kPhoneProject stays out because its route is outside the registry.
  static const QStringList ids{
      kMain, kGallery, kExport, kPencil, kSplash, kOnboard, kNewCanvas, kGalleryLoading, kEditorLoading,
      kEmpty, kPalette, kTileset, kPortrait, kTimeline, kAnimate, kImport, kSwap, kHistory, kShortcuts,
      kPhoneHome, kPhoneEditor, kDesktop, kTabletSettings, kDevices, kLibrary, kPaletteDetail,
      kTemplateDetail, kPublish, kCommunity, kProjectPage, kCheckout, kSell, kStudio, kBreakpoints,
      kFoldOpen, kFoldTabletop, kFoldCover, kAndroidTab, kIPadMini, kFeatureSheet, kPhoneLandscape,
      kPhoneCommunity, kTileKinds, kTileAutotile, kTileIso, kTileHex, kTilePlatform, kSelect, kHitbox,
      kAppIcon, kPixelFont, kNineSlice, kAtlas, kGamePreview, kIndexedColor
  };
  return ids;
}

}  // namespace quorvel
