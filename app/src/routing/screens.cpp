#include "app/src/routing/screens.h"

#include <string>

#include "core/src/model/errors.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
const QString kGroupStart = u"Quorvel — vẽ pixel art cho game"_s;
const QString kGroupBoot = u"Khởi động, giới thiệu & tạo canvas"_s;
const QString kGroupLoading = u"Loading, lỗi & trạng thái rỗng"_s;
const QString kGroupPalettes = u"Bảng màu & tileset"_s;
const QString kGroupPortrait = u"iPad dọc, hoạt ảnh, nhập ảnh"_s;
const QString kGroupVariants = u"Biến thể màu, lịch sử & phím tắt"_s;
const QString kGroupDevices = u"Điện thoại, desktop & bảng vẽ Wacom"_s;
const QString kGroupTemplates = u"Thư viện mẫu"_s;
const QString kGroupCommunity = u"Cộng đồng & mua bán"_s;
const QString kGroupFold = u"Quy tắc bố cục & Galaxy Fold"_s;
const QString kGroupTablets = u"Tablet Android, iPad mini & điện thoại"_s;
const QString kGroupTiles = u"Tileset nâng cao"_s;
const QString kGroupMobileGames = u"Hoàn thiện cho game mobile"_s;

std::vector<ScreenSpec> buildAll() {
  return {
      {u"Main"_s, u"/main"_s, u"Trình vẽ pixel (iPad ngang)"_s, kGroupStart, 1366, 1024,
       u"Vẽ sprite bằng bút, quản lý màu, lớp, khung hình."_s,
       {u"Animate"_s, u"Export"_s, u"Gallery"_s, u"GamePreview"_s, u"Hitbox"_s, u"Palette"_s, u"Pencil"_s, u"Select"_s, u"Shortcuts"_s, u"Timeline"_s}},
      {u"Gallery"_s, u"/gallery"_s, u"Thư viện dự án"_s, kGroupStart, 1366, 1024,
       u"Danh sách dự án, bắt đầu nhanh theo kích thước, lối vào các công cụ game."_s,
       {u"AppIcon"_s, u"Atlas"_s, u"Library"_s, u"Main"_s, u"NewCanvas"_s, u"NineSlice"_s, u"Palette"_s, u"Pencil"_s, u"PixelFont"_s, u"TileKinds"_s}},
      {u"Export"_s, u"/export"_s, u"Xuất sprite sheet"_s, kGroupStart, 1366, 1024,
       u"Sprite sheet / GIF / PNG từng khung, metadata Unity, Godot, Phaser."_s,
       {u"Main"_s}},
      {u"Pencil"_s, u"/pencil"_s, u"Cài đặt Apple Pencil"_s, kGroupStart, 1366, 1024,
       u"Chỉ vẽ bằng bút, chạm đúp / bóp bút."_s,
       {u"Main"_s}},
      {u"Splash"_s, u"/"_s, u"Màn khởi động"_s, kGroupBoot, 1366, 1024,
       u"Logo, phiên bản và trạng thái mở thư viện."_s,
       {}},
      {u"Onboard"_s, u"/onboard"_s, u"Giới thiệu lần đầu"_s, kGroupBoot, 1366, 1024,
       u"3 bước: bút để vẽ, ngón tay để di chuyển."_s,
       {u"Gallery"_s, u"NewCanvas"_s}},
      {u"NewCanvas"_s, u"/gallery/new"_s, u"Tạo canvas mới"_s, kGroupBoot, 1366, 1024,
       u"Loại, kích thước, bảng màu khoá."_s,
       {u"Gallery"_s, u"Main"_s}},
      {u"GalleryLoading"_s, u"/gallery-loading"_s, u"Thư viện đang tải"_s, kGroupLoading, 1366, 1024,
       u"Đồng bộ và ngoại tuyến (skeleton)."_s,
       {u"Gallery"_s, u"NewCanvas"_s, u"Palette"_s}},
      {u"EditorLoading"_s, u"/editor-loading"_s, u"Đang mở tệp / lỗi mở tệp"_s, kGroupLoading, 1366, 1024,
       u"Tiến trình đọc tệp lớn và trạng thái lỗi."_s,
       {u"Gallery"_s, u"Main"_s}},
      {u"Empty"_s, u"/empty"_s, u"Chưa có dự án"_s, kGroupLoading, 1366, 1024,
       u"4 lối bắt đầu: canvas mới, mẫu, nhập ảnh, tileset."_s,
       {u"Import"_s, u"Main"_s, u"NewCanvas"_s, u"Palette"_s, u"Tileset"_s}},
      {u"Palette"_s, u"/palette"_s, u"Quản lý bảng màu"_s, kGroupPalettes, 1366, 1024,
       u"HSV, dải sáng–tối, nhập .hex/.gpl/.pal."_s,
       {u"Gallery"_s, u"IndexedColor"_s}},
      {u"Tileset"_s, u"/tileset"_s, u"Tileset cơ bản"_s, kGroupPalettes, 1366, 1024,
       u"Ô 8×8, bản đồ 10×7, va chạm, xuất .png + .tmj."_s,
       {u"Export"_s, u"Gallery"_s, u"Main"_s, u"TileKinds"_s}},
      {u"Portrait"_s, u"/portrait"_s, u"Trình vẽ iPad dọc"_s, kGroupPortrait, 1024, 1366,
       QString(),
       {u"Export"_s, u"Gallery"_s, u"Pencil"_s, u"Timeline"_s}},
      {u"Timeline"_s, u"/timeline"_s, u"Timeline hoạt ảnh"_s, kGroupPortrait, 1366, 1024,
       u"12 khung, tag, onion skin, ping-pong."_s,
       {u"Export"_s, u"Main"_s}},
      {u"Animate"_s, u"/animate"_s, u"Xưởng chuyển động"_s, kGroupPortrait, 1366, 1024,
       u"Mẫu chuyển động, khung khoá theo lớp, nội suy, sự kiện khung, dữ liệu Godot / Unity / JSON."_s,
       {u"Export"_s, u"GamePreview"_s, u"Hitbox"_s, u"Main"_s, u"Timeline"_s}},
      {u"Import"_s, u"/import"_s, u"Chuyển ảnh thành pixel art"_s, kGroupPortrait, 1366, 1024,
       u"Giảm độ phân giải, ép bảng màu, Bayer 4×4."_s,
       {u"Gallery"_s, u"Main"_s}},
      {u"Swap"_s, u"/swap"_s, u"Biến thể màu"_s, kGroupVariants, 1366, 1024,
       QString(),
       {u"Export"_s, u"Main"_s}},
      {u"History"_s, u"/history"_s, u"Lịch sử phiên bản"_s, kGroupVariants, 1366, 1024,
       QString(),
       {u"Main"_s}},
      {u"Shortcuts"_s, u"/shortcuts"_s, u"Phím tắt bàn phím"_s, kGroupVariants, 1366, 1024,
       QString(),
       {}},
      {u"PhoneHome"_s, u"/phone-home"_s, u"Dự án trên điện thoại"_s, kGroupDevices, 390, 844,
       QString(),
       {u"Devices"_s, u"PhoneEditor"_s}},
      {u"PhoneEditor"_s, u"/phone-editor"_s, u"Trình vẽ điện thoại"_s, kGroupDevices, 390, 844,
       QString(),
       {u"Export"_s, u"PhoneHome"_s}},
      {u"Desktop"_s, u"/desktop"_s, u"Quorvel Desktop"_s, kGroupDevices, 1440, 900,
       QString(),
       {u"Export"_s, u"TabletSettings"_s}},
      {u"TabletSettings"_s, u"/tablet-settings"_s, u"Bút và bảng vẽ điện tử"_s, kGroupDevices, 1440, 900,
       QString(),
       {u"Desktop"_s, u"Devices"_s, u"Shortcuts"_s}},
      {u"Devices"_s, u"/devices"_s, u"Thiết bị và đồng bộ"_s, kGroupDevices, 1440, 900,
       QString(),
       {u"Desktop"_s, u"Shortcuts"_s, u"TabletSettings"_s}},
      {u"Library"_s, u"/library"_s, u"Thư viện mẫu"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {u"Gallery"_s, u"Palette"_s, u"PaletteDetail"_s, u"Publish"_s, u"TemplateDetail"_s, u"Tileset"_s}},
      {u"PaletteDetail"_s, u"/palette-detail"_s, u"Chi tiết bảng màu"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {u"Library"_s, u"Main"_s, u"NewCanvas"_s}},
      {u"TemplateDetail"_s, u"/template-detail"_s, u"Chi tiết mẫu canvas"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {u"Library"_s, u"Main"_s}},
      {u"Publish"_s, u"/publish"_s, u"Chia sẻ lên thư viện"_s, kGroupTemplates, 1366, 1024,
       QString(),
       {u"Library"_s}},
      {u"Community"_s, u"/community"_s, u"Cộng đồng"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {u"Gallery"_s, u"Library"_s, u"ProjectPage"_s, u"Sell"_s, u"Studio"_s}},
      {u"ProjectPage"_s, u"/project-page"_s, u"Trang dự án cộng đồng"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {u"Checkout"_s, u"Community"_s, u"Main"_s}},
      {u"Checkout"_s, u"/checkout"_s, u"Thanh toán (mô phỏng)"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {u"Main"_s, u"ProjectPage"_s}},
      {u"Sell"_s, u"/sell"_s, u"Đăng dự án"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {u"Community"_s, u"Studio"_s}},
      {u"Studio"_s, u"/studio"_s, u"Studio người bán"_s, kGroupCommunity, 1366, 1024,
       QString(),
       {u"Community"_s, u"Gallery"_s, u"Library"_s, u"Sell"_s}},
      {u"Breakpoints"_s, u"/breakpoints"_s, u"Quy tắc bố cục theo thiết bị"_s, kGroupFold, 1600, 1000,
       QString(),
       {}},
      {u"FoldOpen"_s, u"/fold-open"_s, u"Galaxy Fold mở phẳng"_s, kGroupFold, 884, 1104,
       QString(),
       {u"Export"_s, u"PhoneHome"_s}},
      {u"FoldTabletop"_s, u"/fold-tabletop"_s, u"Fold tư thế tabletop"_s, kGroupFold, 884, 1104,
       QString(),
       {u"FoldOpen"_s}},
      {u"FoldCover"_s, u"/fold-cover"_s, u"Fold màn hình ngoài"_s, kGroupFold, 376, 860,
       QString(),
       {u"FoldOpen"_s, u"PhoneHome"_s}},
      {u"AndroidTab"_s, u"/android-tab"_s, u"Tablet Android với S Pen"_s, kGroupTablets, 1280, 800,
       QString(),
       {u"Export"_s, u"PhoneHome"_s}},
      {u"IPadMini"_s, u"/ipad-mini"_s, u"Trình vẽ iPad mini"_s, kGroupTablets, 744, 1133,
       QString(),
       {u"Export"_s, u"Gallery"_s}},
      {u"FeatureSheet"_s, u"/feature-sheet"_s, u"Bảng “Tất cả công cụ” (dùng chung)"_s, kGroupTablets, 420, 760,
       u"Vẽ · Màu · Lớp · Khung · Game trên tài liệu đang mở; sheet, ngăn kéo hoặc panel tuỳ thiết bị."_s,
       {u"Animate"_s, u"Timeline"_s}},
      {u"PhoneLandscape"_s, u"/phone-landscape"_s, u"Điện thoại ngang"_s, kGroupTablets, 844, 390,
       QString(),
       {u"Export"_s, u"PhoneHome"_s}},
      {u"PhoneCommunity"_s, u"/phone-community"_s, u"Cộng đồng trên điện thoại"_s, kGroupTablets, 390, 844,
       QString(),
       {u"PhoneProject"_s, u"Sell"_s}},
      {u"TileKinds"_s, u"/tile-kinds"_s, u"Chọn kiểu tileset"_s, kGroupTiles, 1366, 1024,
       QString(),
       {u"Gallery"_s}},
      {u"TileAutotile"_s, u"/tile-autotile"_s, u"Auto-tile"_s, kGroupTiles, 1366, 1024,
       QString(),
       {u"Export"_s, u"TileHex"_s, u"TileIso"_s, u"TileKinds"_s, u"TilePlatform"_s, u"Tileset"_s}},
      {u"TileIso"_s, u"/tile-iso"_s, u"Tileset isometric"_s, kGroupTiles, 1366, 1024,
       QString(),
       {u"Export"_s, u"TileAutotile"_s, u"TileHex"_s, u"TileKinds"_s, u"TilePlatform"_s, u"Tileset"_s}},
      {u"TileHex"_s, u"/tile-hex"_s, u"Tileset lục giác"_s, kGroupTiles, 1366, 1024,
       QString(),
       {u"Export"_s, u"TileAutotile"_s, u"TileIso"_s, u"TileKinds"_s, u"TilePlatform"_s, u"Tileset"_s}},
      {u"TilePlatform"_s, u"/tile-platform"_s, u"Tileset platformer"_s, kGroupTiles, 1366, 1024,
       QString(),
       {u"Export"_s, u"TileAutotile"_s, u"TileHex"_s, u"TileIso"_s, u"TileKinds"_s, u"Tileset"_s}},
      {u"Select"_s, u"/select"_s, u"Chọn vùng và biến đổi"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Main"_s}},
      {u"Hitbox"_s, u"/hitbox"_s, u"Hitbox và điểm neo"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Export"_s, u"Main"_s}},
      {u"AppIcon"_s, u"/app-icon"_s, u"Icon ứng dụng"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Gallery"_s}},
      {u"PixelFont"_s, u"/pixel-font"_s, u"Font pixel tiếng Việt"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Export"_s, u"Gallery"_s}},
      {u"NineSlice"_s, u"/nine-slice"_s, u"UI 9-slice"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Export"_s, u"Gallery"_s}},
      {u"Atlas"_s, u"/atlas"_s, u"Đóng gói texture atlas"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Export"_s}},
      {u"GamePreview"_s, u"/game-preview"_s, u"Chạy thử trong game"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Main"_s, u"TilePlatform"_s}},
      {u"IndexedColor"_s, u"/indexed-color"_s, u"Màu theo chỉ số"_s, kGroupMobileGames, 1366, 1024,
       QString(),
       {u"Palette"_s}},
  };
}

}  // namespace

const std::vector<ScreenSpec>& Screens::all() {
  static const std::vector<ScreenSpec> entries = buildAll();
  return entries;
}

const QHash<QString, const ScreenSpec*>& Screens::byId() {
  static const QHash<QString, const ScreenSpec*> index = [] {
    QHash<QString, const ScreenSpec*> map;
    for (const ScreenSpec& spec : all()) map.insert(spec.id, &spec);
    return map;
  }();
  return index;
}

const ScreenSpec& Screens::of(const QString& id) {
  if (const ScreenSpec* spec = byId().value(id)) return *spec;
  throw ArgumentError("Invalid argument (id): Unknown screen: \"" + id.toStdString() + "\"");
}

std::optional<QString> Screens::pathOf(const QString& id) {
  if (const ScreenSpec* spec = byId().value(id)) return spec->path;
  return std::nullopt;
}

}  // namespace quorvel
