/*
 * Holds the fixed table of screens and answers lookups in it by id. The table is built on the
 * first call to all() and kept for the rest of the run; byId() then builds a hash of pointers into
 * that same table, so the entries exist once and both views agree. of() and pathOf() go through
 * the hash and differ only in how they treat an unknown id: the first throws, the second returns
 * an empty optional. Nothing changes an entry after the build, which is what keeps the pointers
 * and references handed out valid.
 */
#include "app/src/routing/screens.h"

#include <string>

#include "app/src/routing/screen_ids.h"
#include "core/src/base/errors.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
// The group headings are shared constants because the group of an entry is plain text: two entries
// belong together only if their strings are equal. They are objects set up during static
// initialisation, so all() should first be called after that, not from the initialiser of a global
// in another file, where these strings could still be empty and would be copied into the table
// that way.
const QString kGroupStart = u"Quorvel — vẽ pixel art cho game"_s;
const QString kGroupBoot = u"Khởi động, giới thiệu & tạo canvas"_s;
const QString kGroupLoading = u"Loading, lỗi & trạng thái rỗng"_s;
const QString kGroupPalettes = u"Bảng màu & tileset"_s;
// A heading says nothing about the frame size. In this group only the portrait editor is 1024 wide
// and 1366 high, while the other three entries use the landscape 1366 x 1024.
const QString kGroupPortrait = u"iPad dọc, hoạt ảnh, nhập ảnh"_s;
const QString kGroupVariants = u"Biến thể màu, lịch sử & phím tắt"_s;
const QString kGroupDevices = u"Điện thoại, desktop & bảng vẽ Wacom"_s;
// The same words are also the title of the /library entry, but as a separate literal, so rewording
// the heading leaves that title as it was, and the other way round.
const QString kGroupTemplates = u"Thư viện mẫu"_s;
const QString kGroupCommunity = u"Cộng đồng & mua bán"_s;
const QString kGroupFold = u"Quy tắc bố cục & Galaxy Fold"_s;
const QString kGroupTablets = u"Tablet Android, iPad mini & điện thoại"_s;
const QString kGroupTiles = u"Tileset nâng cao"_s;
const QString kGroupMobileGames = u"Hoàn thiện cho game mobile"_s;

// Makes the whole table by value, in the order in which all() later shows it. Entries of one group
// stand next to each other, and the groups follow the order of the constants above, so a new entry
// belongs inside the block of its group. Each call would make a fresh vector at other addresses,
// which is why all() is the one place that calls it and keeps the result.
std::vector<ScreenSpec> buildAll() {
  // The values are matched to the fields of ScreenSpec by position: id, path, title, group, width,
  // height, description, links. Swapping the two sizes still compiles and turns the frame: 390,
  // 844 is an upright phone and 844, 390 one on its side. QString() fills the description slot so
  // that the links keep their place, and {} stands for a screen that leads nowhere. The last
  // field, inDesign, is left out and so stays true. Links go one way: /main lists the palette
  // screen, but the palette screen does not list /main.
  return {
      {ScreenIds::kMain, u"/main"_s, u"Trình vẽ pixel (iPad ngang)"_s, kGroupStart, 1366, 1024,
       u"Vẽ sprite bằng bút, quản lý màu, lớp, khung hình."_s,
       {ScreenIds::kAnimate, ScreenIds::kExport, ScreenIds::kGallery, ScreenIds::kGamePreview,
        ScreenIds::kHitbox, ScreenIds::kPalette, ScreenIds::kPencil, ScreenIds::kSelect,
        ScreenIds::kShortcuts, ScreenIds::kTimeline}},
      {ScreenIds::kGallery, u"/gallery"_s, u"Thư viện dự án"_s, kGroupStart, 1366, 1024,
       u"Danh sách dự án, bắt đầu nhanh theo kích thước, lối vào các công cụ game."_s,
       {ScreenIds::kAppIcon, ScreenIds::kAtlas, ScreenIds::kLibrary, ScreenIds::kMain, ScreenIds::kNewCanvas,
        ScreenIds::kNineSlice, ScreenIds::kPalette, ScreenIds::kPencil, ScreenIds::kPixelFont,
        ScreenIds::kTileKinds}},
      {ScreenIds::kExport, u"/export"_s, u"Xuất sprite sheet"_s, kGroupStart, 1366, 1024,
       u"Sprite sheet / GIF / PNG từng khung, metadata Unity, Godot, Phaser."_s,
       {ScreenIds::kMain}},
      {ScreenIds::kPencil, u"/pencil"_s, u"Cài đặt Apple Pencil"_s, kGroupStart, 1366, 1024,
       u"Chỉ vẽ bằng bút, chạm đúp / bóp bút."_s,
       {ScreenIds::kMain}},
      {ScreenIds::kSplash, u"/"_s, u"Màn khởi động"_s, kGroupBoot, 1366, 1024,
       u"Logo, phiên bản và trạng thái mở thư viện."_s,
       {}},
      {ScreenIds::kOnboard, u"/onboard"_s, u"Giới thiệu lần đầu"_s, kGroupBoot, 1366, 1024,
       u"3 bước: bút để vẽ, ngón tay để di chuyển."_s,
       {ScreenIds::kGallery, ScreenIds::kNewCanvas}},
      {ScreenIds::kNewCanvas, u"/gallery/new"_s, u"Tạo canvas mới"_s, kGroupBoot, 1366, 1024,
       u"Loại, kích thước, bảng màu khoá."_s,
       {ScreenIds::kGallery, ScreenIds::kMain}},
      {ScreenIds::kGalleryLoading, u"/gallery-loading"_s, u"Thư viện đang tải"_s, kGroupLoading, 1366, 1024,
       u"Đồng bộ và ngoại tuyến (skeleton)."_s,
       {ScreenIds::kGallery, ScreenIds::kNewCanvas, ScreenIds::kPalette}},
      {ScreenIds::kEditorLoading, u"/editor-loading"_s, u"Đang mở tệp / lỗi mở tệp"_s, kGroupLoading, 1366, 1024,
       u"Tiến trình đọc tệp lớn và trạng thái lỗi."_s,
       {ScreenIds::kGallery, ScreenIds::kMain}},
      {ScreenIds::kEmpty, u"/empty"_s, u"Chưa có dự án"_s, kGroupLoading, 1366, 1024,
       u"4 lối bắt đầu: canvas mới, mẫu, nhập ảnh, tileset."_s,
       {ScreenIds::kImport, ScreenIds::kMain, ScreenIds::kNewCanvas, ScreenIds::kPalette, ScreenIds::kTileset}},
      {ScreenIds::kPalette, u"/palette"_s, u"Quản lý bảng màu"_s, kGroupPalettes, 1366, 1024,
       u"HSV, dải sáng–tối, nhập .hex/.gpl/.pal."_s,
       {ScreenIds::kGallery, ScreenIds::kIndexedColor}},
      {ScreenIds::kTileset, u"/tileset"_s, u"Tileset cơ bản"_s, kGroupPalettes, 1366, 1024,
       u"Ô 8×8, bản đồ 10×7, va chạm, xuất .png + .tmj."_s,
       {ScreenIds::kExport, ScreenIds::kGallery, ScreenIds::kMain, ScreenIds::kTileKinds}},
      {ScreenIds::kPortrait, u"/portrait"_s, u"Trình vẽ iPad dọc"_s, kGroupPortrait, 1024, 1366,
       QString(),
       {ScreenIds::kExport, ScreenIds::kGallery, ScreenIds::kPencil, ScreenIds::kTimeline}},
      {ScreenIds::kTimeline, u"/timeline"_s, u"Timeline hoạt ảnh"_s, kGroupPortrait, 1366, 1024,
       u"12 khung, tag, onion skin, ping-pong."_s,
       {ScreenIds::kExport, ScreenIds::kMain}},
      {ScreenIds::kAnimate, u"/animate"_s, u"Xưởng chuyển động"_s, kGroupPortrait, 1366, 1024,
       u"Mẫu chuyển động, khung khoá theo lớp, nội suy, sự kiện khung, dữ liệu Godot / Unity / JSON."_s,
       {ScreenIds::kExport, ScreenIds::kGamePreview, ScreenIds::kHitbox, ScreenIds::kMain,
        ScreenIds::kTimeline}},
      {ScreenIds::kImport, u"/import"_s, u"Chuyển ảnh thành pixel art"_s, kGroupPortrait, 1366, 1024,
       u"Giảm độ phân giải, ép bảng màu, Bayer 4×4."_s,
       {ScreenIds::kGallery, ScreenIds::kMain}},
      {ScreenIds::kSwap, u"/swap"_s, u"Biến thể màu"_s, kGroupVariants, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kMain}},
      {ScreenIds::kHistory, u"/history"_s, u"Lịch sử phiên bản"_s, kGroupVariants, 1366, 1024,
       QString(),
       {ScreenIds::kMain}},
      {ScreenIds::kShortcuts, u"/shortcuts"_s, u"Phím tắt bàn phím"_s, kGroupVariants, 1366, 1024,
       QString(),
       {}},
      {ScreenIds::kPhoneHome, u"/phone-home"_s, u"Dự án trên điện thoại"_s, kGroupDevices, 390, 844,
       QString(),
       {ScreenIds::kDevices, ScreenIds::kPhoneEditor}},
      {ScreenIds::kPhoneEditor, u"/phone-editor"_s, u"Trình vẽ điện thoại"_s, kGroupDevices, 390, 844,
       QString(),
       {ScreenIds::kExport, ScreenIds::kPhoneHome}},
      {ScreenIds::kDesktop, u"/desktop"_s, u"Quorvel Desktop"_s, kGroupDevices, 1440, 900,
       QString(),
       {ScreenIds::kExport, ScreenIds::kTabletSettings}},
      {ScreenIds::kTabletSettings, u"/tablet-settings"_s, u"Bút và bảng vẽ điện tử"_s, kGroupDevices, 1440, 900,
       QString(),
       {ScreenIds::kDesktop, ScreenIds::kDevices, ScreenIds::kShortcuts}},
      {ScreenIds::kDevices, u"/devices"_s, u"Thiết bị và đồng bộ"_s, kGroupDevices, 1440, 900,
       QString(),
       {ScreenIds::kDesktop, ScreenIds::kShortcuts, ScreenIds::kTabletSettings}},
      {ScreenIds::kLibrary, u"/library"_s, u"Thư viện mẫu"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {ScreenIds::kGallery, ScreenIds::kPalette, ScreenIds::kPaletteDetail, ScreenIds::kPublish,
        ScreenIds::kTemplateDetail, ScreenIds::kTileset}},
      {ScreenIds::kPaletteDetail, u"/palette-detail"_s, u"Chi tiết bảng màu"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {ScreenIds::kLibrary, ScreenIds::kMain, ScreenIds::kNewCanvas}},
      {ScreenIds::kTemplateDetail, u"/template-detail"_s, u"Chi tiết mẫu canvas"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {ScreenIds::kLibrary, ScreenIds::kMain}},
      {ScreenIds::kPublish, u"/publish"_s, u"Chia sẻ lên thư viện"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {ScreenIds::kLibrary}},
      {ScreenIds::kCommunity, u"/community"_s, u"Cộng đồng"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {ScreenIds::kGallery, ScreenIds::kLibrary, ScreenIds::kProjectPage, ScreenIds::kSell,
        ScreenIds::kStudio}},
      {ScreenIds::kProjectPage, u"/project-page"_s, u"Trang dự án cộng đồng"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {ScreenIds::kCheckout, ScreenIds::kCommunity, ScreenIds::kMain}},
      {ScreenIds::kCheckout, u"/checkout"_s, u"Thanh toán (mô phỏng)"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {ScreenIds::kMain, ScreenIds::kProjectPage}},
      {ScreenIds::kSell, u"/sell"_s, u"Đăng dự án"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {ScreenIds::kCommunity, ScreenIds::kStudio}},
      {ScreenIds::kStudio, u"/studio"_s, u"Studio người bán"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {ScreenIds::kCommunity, ScreenIds::kGallery, ScreenIds::kLibrary, ScreenIds::kSell}},
      {ScreenIds::kBreakpoints, u"/breakpoints"_s, u"Quy tắc bố cục theo thiết bị"_s, kGroupFold, 1600, 1000,
       QString(),
       {}},
      {ScreenIds::kFoldOpen, u"/fold-open"_s, u"Galaxy Fold mở phẳng"_s, kGroupFold, 884, 1104,
       QString(),
       {ScreenIds::kExport, ScreenIds::kPhoneHome}},
      {ScreenIds::kFoldTabletop, u"/fold-tabletop"_s, u"Fold tư thế tabletop"_s, kGroupFold, 884, 1104,
       QString(),
       {ScreenIds::kFoldOpen}},
      {ScreenIds::kFoldCover, u"/fold-cover"_s, u"Fold màn hình ngoài"_s, kGroupFold, 376, 860,
       QString(),
       {ScreenIds::kFoldOpen, ScreenIds::kPhoneHome}},
      {ScreenIds::kAndroidTab, u"/android-tab"_s, u"Tablet Android với S Pen"_s, kGroupTablets, 1280, 800,
       QString(),
       {ScreenIds::kExport, ScreenIds::kPhoneHome}},
      {ScreenIds::kIPadMini, u"/ipad-mini"_s, u"Trình vẽ iPad mini"_s, kGroupTablets, 744, 1133,
       QString(),
       {ScreenIds::kExport, ScreenIds::kGallery}},
      {ScreenIds::kFeatureSheet, u"/feature-sheet"_s, u"Bảng “Tất cả công cụ” (dùng chung)"_s, kGroupTablets, 420, 760,
       u"Vẽ · Màu · Lớp · Khung · Game trên tài liệu đang mở; sheet, ngăn kéo hoặc panel tuỳ thiết bị."_s,
       {ScreenIds::kAnimate, ScreenIds::kTimeline}},
      {ScreenIds::kPhoneLandscape, u"/phone-landscape"_s, u"Điện thoại ngang"_s, kGroupTablets, 844, 390,
       QString(),
       {ScreenIds::kExport, ScreenIds::kPhoneHome}},
      {ScreenIds::kPhoneCommunity, u"/phone-community"_s, u"Cộng đồng trên điện thoại"_s, kGroupTablets, 390, 844,
       QString(),
       {ScreenIds::kPhoneProject, ScreenIds::kSell}},
      {ScreenIds::kTileKinds, u"/tile-kinds"_s, u"Chọn kiểu tileset"_s, kGroupTiles, 1366, 1024,
       QString(),
       {ScreenIds::kGallery}},
      {ScreenIds::kTileAutotile, u"/tile-autotile"_s, u"Auto-tile"_s, kGroupTiles, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kTileHex, ScreenIds::kTileIso, ScreenIds::kTileKinds,
        ScreenIds::kTilePlatform, ScreenIds::kTileset}},
      {ScreenIds::kTileIso, u"/tile-iso"_s, u"Tileset isometric"_s, kGroupTiles, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kTileAutotile, ScreenIds::kTileHex, ScreenIds::kTileKinds,
        ScreenIds::kTilePlatform, ScreenIds::kTileset}},
      {ScreenIds::kTileHex, u"/tile-hex"_s, u"Tileset lục giác"_s, kGroupTiles, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kTileAutotile, ScreenIds::kTileIso, ScreenIds::kTileKinds,
        ScreenIds::kTilePlatform, ScreenIds::kTileset}},
      {ScreenIds::kTilePlatform, u"/tile-platform"_s, u"Tileset platformer"_s, kGroupTiles, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kTileAutotile, ScreenIds::kTileHex, ScreenIds::kTileIso,
        ScreenIds::kTileKinds, ScreenIds::kTileset}},
      {ScreenIds::kSelect, u"/select"_s, u"Chọn vùng và biến đổi"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kMain}},
      {ScreenIds::kHitbox, u"/hitbox"_s, u"Hitbox và điểm neo"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kMain}},
      {ScreenIds::kAppIcon, u"/app-icon"_s, u"Icon ứng dụng"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kGallery}},
      {ScreenIds::kPixelFont, u"/pixel-font"_s, u"Font pixel tiếng Việt"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kGallery}},
      {ScreenIds::kNineSlice, u"/nine-slice"_s, u"UI 9-slice"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kExport, ScreenIds::kGallery}},
      {ScreenIds::kAtlas, u"/atlas"_s, u"Đóng gói texture atlas"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kExport}},
      {ScreenIds::kGamePreview, u"/game-preview"_s, u"Chạy thử trong game"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kMain, ScreenIds::kTilePlatform}},
      {ScreenIds::kIndexedColor, u"/indexed-color"_s, u"Màu theo chỉ số"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {ScreenIds::kPalette}},
  };
}

}  // namespace

// The reference stays good until the program's statics are destroyed, so callers may keep it or a
// pointer to an entry without copying.
const std::vector<ScreenSpec>& Screens::all() {
  // A function-local static is built once, on the first call, even if several threads arrive
  // together. The const matters beyond style: adding or removing an entry could move the elements
  // and leave the pointers in byId() dangling.
  static const std::vector<ScreenSpec> entries = buildAll();
  return entries;
}

// The hash is for lookup alone. QHash iterates in no useful order, so code that lists screens in
// registry order has to loop over all() instead.
const QHash<QString, const ScreenSpec*>& Screens::byId() {
  // The lambda runs once and lets the finished hash be const. It calls all() while the hash is
  // still being built, so the table is complete before the first pointer is taken, whichever of
  // the two functions is called first.
  static const QHash<QString, const ScreenSpec*> index = [] {
    QHash<QString, const ScreenSpec*> map;
    // The loop variable must remain a reference: with a copy, &spec would be the address of a
    // local that is gone after each pass. QHash::insert replaces the value of a key it already
    // has, so if two entries shared an id, the later one would win here and the earlier one would
    // be reachable only through all().
    for (const ScreenSpec& spec : all()) map.insert(spec.id, &spec);
    return map;
  }();
  return index;
}

// For callers that take the id to be valid, such as one from ScreenIds. The result refers to the
// entry in the table itself, not to a copy.
const ScreenSpec& Screens::of(const QString& id) {
  // QHash::value returns a default-made value for a missing key, which for a pointer is null, and
  // unlike operator[] on a mutable hash it adds nothing. The null test is therefore the whole
  // check for an unknown id.
  if (const ScreenSpec* spec = byId().value(id)) return *spec;
  // The id is quoted as it was given, converted to UTF-8, so an empty or wrongly cased id can be
  // recognised in the message. For the id Nope the text ends in Unknown screen: "Nope".
  throw ArgumentError("Invalid argument (id): Unknown screen: \"" + id.toStdString() + "\"");
}

// For callers that can carry on without a path. A path has to be looked up, since it cannot be
// worked out from the id: the splash screen has "/" and the new-canvas screen has "/gallery/new".
std::optional<QString> Screens::pathOf(const QString& id) {
  if (const ScreenSpec* spec = byId().value(id)) return spec->path;
  // An empty optional, not an empty string, marks the unknown id, so callers should test the
  // optional before using the path.
  return std::nullopt;
}

}  // namespace quorvel
