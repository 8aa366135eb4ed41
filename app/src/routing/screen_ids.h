#pragma once
// One constant per screen id: screens, the route table and the shells name screens through these and
// never through literal ids. The registry (screens.cpp) is built from them, so a constant is its entry's
// id by construction, and a test holds all() to the registry, entry for entry.

#include <QString>
#include <QStringList>

namespace quorvel {

class ScreenIds {
 public:
  ScreenIds() = delete;

  static inline const QString kMain = QStringLiteral("Main");
  static inline const QString kGallery = QStringLiteral("Gallery");
  static inline const QString kExport = QStringLiteral("Export");
  static inline const QString kPencil = QStringLiteral("Pencil");
  static inline const QString kSplash = QStringLiteral("Splash");
  static inline const QString kOnboard = QStringLiteral("Onboard");
  static inline const QString kNewCanvas = QStringLiteral("NewCanvas");
  static inline const QString kGalleryLoading = QStringLiteral("GalleryLoading");
  static inline const QString kEditorLoading = QStringLiteral("EditorLoading");
  static inline const QString kEmpty = QStringLiteral("Empty");
  static inline const QString kPalette = QStringLiteral("Palette");
  static inline const QString kTileset = QStringLiteral("Tileset");
  static inline const QString kPortrait = QStringLiteral("Portrait");
  static inline const QString kTimeline = QStringLiteral("Timeline");
  static inline const QString kAnimate = QStringLiteral("Animate");
  static inline const QString kImport = QStringLiteral("Import");
  static inline const QString kSwap = QStringLiteral("Swap");
  static inline const QString kHistory = QStringLiteral("History");
  static inline const QString kShortcuts = QStringLiteral("Shortcuts");
  static inline const QString kPhoneHome = QStringLiteral("PhoneHome");
  static inline const QString kPhoneEditor = QStringLiteral("PhoneEditor");
  static inline const QString kDesktop = QStringLiteral("Desktop");
  static inline const QString kTabletSettings = QStringLiteral("TabletSettings");
  static inline const QString kDevices = QStringLiteral("Devices");
  static inline const QString kLibrary = QStringLiteral("Library");
  static inline const QString kPaletteDetail = QStringLiteral("PaletteDetail");
  static inline const QString kTemplateDetail = QStringLiteral("TemplateDetail");
  static inline const QString kPublish = QStringLiteral("Publish");
  static inline const QString kCommunity = QStringLiteral("Community");
  static inline const QString kProjectPage = QStringLiteral("ProjectPage");
  static inline const QString kCheckout = QStringLiteral("Checkout");
  static inline const QString kSell = QStringLiteral("Sell");
  static inline const QString kStudio = QStringLiteral("Studio");
  static inline const QString kBreakpoints = QStringLiteral("Breakpoints");
  static inline const QString kFoldOpen = QStringLiteral("FoldOpen");
  static inline const QString kFoldTabletop = QStringLiteral("FoldTabletop");
  static inline const QString kFoldCover = QStringLiteral("FoldCover");
  static inline const QString kAndroidTab = QStringLiteral("AndroidTab");
  static inline const QString kIPadMini = QStringLiteral("IPadMini");
  static inline const QString kFeatureSheet = QStringLiteral("FeatureSheet");
  static inline const QString kPhoneLandscape = QStringLiteral("PhoneLandscape");
  static inline const QString kPhoneCommunity = QStringLiteral("PhoneCommunity");
  static inline const QString kTileKinds = QStringLiteral("TileKinds");
  static inline const QString kTileAutotile = QStringLiteral("TileAutotile");
  static inline const QString kTileIso = QStringLiteral("TileIso");
  static inline const QString kTileHex = QStringLiteral("TileHex");
  static inline const QString kTilePlatform = QStringLiteral("TilePlatform");
  static inline const QString kSelect = QStringLiteral("Select");
  static inline const QString kHitbox = QStringLiteral("Hitbox");
  static inline const QString kAppIcon = QStringLiteral("AppIcon");
  static inline const QString kPixelFont = QStringLiteral("PixelFont");
  static inline const QString kNineSlice = QStringLiteral("NineSlice");
  static inline const QString kAtlas = QStringLiteral("Atlas");
  static inline const QString kGamePreview = QStringLiteral("GamePreview");
  static inline const QString kIndexedColor = QStringLiteral("IndexedColor");

  // The builder key of the project page of the phone layout ("/phone-project"): a route outside the
  // registry, so no entry has this id, although the phone community page links to it.
  static inline const QString kPhoneProject = QStringLiteral("PhoneProject");

  // The registry ids, in registry order.
  static const QStringList& all();

  // The key (objectName) of a control that navigates to the screen: "nav-" and its id.
  static QString navKey(const QString& screenId) { return QStringLiteral("nav-") + screenId; }
  // The key of a control that goes back.
  static inline const QString kNavBack = QStringLiteral("nav-back");
};

}  // namespace quorvel
