// The screen registry against its table: every entry, field by field, in order; then the lookups.
#include <gtest/gtest.h>

#include <QSet>

#include "core/src/base/errors.h"
#include "app/src/routing/screens.h"

namespace quorvel {
namespace screens_registry_test {

using namespace Qt::StringLiterals;

// The expected fields of one entry, in the order the initialisers below fill them. The struct is
// an aggregate, so values go in by position: id, path, title and group are all QString, and
// swapping two of them would still compile. There is no field for inDesign, because the test
// expects it to be true for every entry.
struct Row {
  QString id, path, title, group;
  // Width comes first: Portrait is 1024 by 1366 and Timeline is 1366 by 1024. Both are int, so a
  // swapped pair compiles and shows up only as a failed comparison.
  int width, height;
  // May be empty, as for Portrait; the registry must then hold an empty text as well.
  QString description;
  // Ids of other screens, not their paths. An id here need not have an entry of its own:
  // PhoneCommunity links to PhoneProject, which no row defines.
  QStringList links;
};

// Links are written as one comma-separated text here to keep each entry on a few lines.
const std::vector<Row>& expectedRows() {
  // The order of the rows is part of the expectation, since they are matched to the registry by
  // index. Links are split at a comma followed by a space; a comma alone would leave two ids
  // joined as one. SkipEmptyParts turns an empty text into an empty list, where Splash would
  // otherwise expect a single empty link.
  static const std::vector<Row> rows = {
      {u"Main"_s, u"/main"_s, u"Trình vẽ pixel (iPad ngang)"_s, u"Quorvel — vẽ pixel art cho game"_s, 1366, 1024,
       u"Vẽ sprite bằng bút, quản lý màu, lớp, khung hình."_s, u"Animate, Export, Gallery, GamePreview, Hitbox, Palette, Pencil, Select, Shortcuts, Timeline"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Gallery"_s, u"/gallery"_s, u"Thư viện dự án"_s, u"Quorvel — vẽ pixel art cho game"_s, 1366, 1024,
       u"Danh sách dự án, bắt đầu nhanh theo kích thước, lối vào các công cụ game."_s, u"AppIcon, Atlas, Library, Main, NewCanvas, NineSlice, Palette, Pencil, PixelFont, TileKinds"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Export"_s, u"/export"_s, u"Xuất sprite sheet"_s, u"Quorvel — vẽ pixel art cho game"_s, 1366, 1024,
       u"Sprite sheet / GIF / PNG từng khung, metadata Unity, Godot, Phaser."_s, u"Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Pencil"_s, u"/pencil"_s, u"Cài đặt Apple Pencil"_s, u"Quorvel — vẽ pixel art cho game"_s, 1366, 1024,
       u"Chỉ vẽ bằng bút, chạm đúp / bóp bút."_s, u"Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Splash"_s, u"/"_s, u"Màn khởi động"_s, u"Khởi động, giới thiệu & tạo canvas"_s, 1366, 1024,
       u"Logo, phiên bản và trạng thái mở thư viện."_s, u""_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Onboard"_s, u"/onboard"_s, u"Giới thiệu lần đầu"_s, u"Khởi động, giới thiệu & tạo canvas"_s, 1366, 1024,
       u"3 bước: bút để vẽ, ngón tay để di chuyển."_s, u"Gallery, NewCanvas"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"NewCanvas"_s, u"/gallery/new"_s, u"Tạo canvas mới"_s, u"Khởi động, giới thiệu & tạo canvas"_s, 1366, 1024,
       u"Loại, kích thước, bảng màu khoá."_s, u"Gallery, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"GalleryLoading"_s, u"/gallery-loading"_s, u"Thư viện đang tải"_s, u"Loading, lỗi & trạng thái rỗng"_s, 1366, 1024,
       u"Đồng bộ và ngoại tuyến (skeleton)."_s, u"Gallery, NewCanvas, Palette"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"EditorLoading"_s, u"/editor-loading"_s, u"Đang mở tệp / lỗi mở tệp"_s, u"Loading, lỗi & trạng thái rỗng"_s, 1366, 1024,
       u"Tiến trình đọc tệp lớn và trạng thái lỗi."_s, u"Gallery, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Empty"_s, u"/empty"_s, u"Chưa có dự án"_s, u"Loading, lỗi & trạng thái rỗng"_s, 1366, 1024,
       u"4 lối bắt đầu: canvas mới, mẫu, nhập ảnh, tileset."_s, u"Import, Main, NewCanvas, Palette, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Palette"_s, u"/palette"_s, u"Quản lý bảng màu"_s, u"Bảng màu & tileset"_s, 1366, 1024,
       u"HSV, dải sáng–tối, nhập .hex/.gpl/.pal."_s, u"Gallery, IndexedColor"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Tileset"_s, u"/tileset"_s, u"Tileset cơ bản"_s, u"Bảng màu & tileset"_s, 1366, 1024,
       u"Ô 8×8, bản đồ 10×7, va chạm, xuất .png + .tmj."_s, u"Export, Gallery, Main, TileKinds"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Portrait"_s, u"/portrait"_s, u"Trình vẽ iPad dọc"_s, u"iPad dọc, hoạt ảnh, nhập ảnh"_s, 1024, 1366,
       u""_s, u"Export, Gallery, Pencil, Timeline"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Timeline"_s, u"/timeline"_s, u"Timeline hoạt ảnh"_s, u"iPad dọc, hoạt ảnh, nhập ảnh"_s, 1366, 1024,
       u"12 khung, tag, onion skin, ping-pong."_s, u"Export, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Animate"_s, u"/animate"_s, u"Xưởng chuyển động"_s, u"iPad dọc, hoạt ảnh, nhập ảnh"_s, 1366, 1024,
       u"Mẫu chuyển động, khung khoá theo lớp, nội suy, sự kiện khung, dữ liệu Godot / Unity / JSON."_s, u"Export, GamePreview, Hitbox, Main, Timeline"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Import"_s, u"/import"_s, u"Chuyển ảnh thành pixel art"_s, u"iPad dọc, hoạt ảnh, nhập ảnh"_s, 1366, 1024,
       u"Giảm độ phân giải, ép bảng màu, Bayer 4×4."_s, u"Gallery, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Swap"_s, u"/swap"_s, u"Biến thể màu"_s, u"Biến thể màu, lịch sử & phím tắt"_s, 1366, 1024,
       u""_s, u"Export, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"History"_s, u"/history"_s, u"Lịch sử phiên bản"_s, u"Biến thể màu, lịch sử & phím tắt"_s, 1366, 1024,
       u""_s, u"Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Shortcuts"_s, u"/shortcuts"_s, u"Phím tắt bàn phím"_s, u"Biến thể màu, lịch sử & phím tắt"_s, 1366, 1024,
       u""_s, u""_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PhoneHome"_s, u"/phone-home"_s, u"Dự án trên điện thoại"_s, u"Điện thoại, desktop & bảng vẽ Wacom"_s, 390, 844,
       u""_s, u"Devices, PhoneEditor"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PhoneEditor"_s, u"/phone-editor"_s, u"Trình vẽ điện thoại"_s, u"Điện thoại, desktop & bảng vẽ Wacom"_s, 390, 844,
       u""_s, u"Export, PhoneHome"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Desktop"_s, u"/desktop"_s, u"Quorvel Desktop"_s, u"Điện thoại, desktop & bảng vẽ Wacom"_s, 1440, 900,
       u""_s, u"Export, TabletSettings"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TabletSettings"_s, u"/tablet-settings"_s, u"Bút và bảng vẽ điện tử"_s, u"Điện thoại, desktop & bảng vẽ Wacom"_s, 1440, 900,
       u""_s, u"Desktop, Devices, Shortcuts"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Devices"_s, u"/devices"_s, u"Thiết bị và đồng bộ"_s, u"Điện thoại, desktop & bảng vẽ Wacom"_s, 1440, 900,
       u""_s, u"Desktop, Shortcuts, TabletSettings"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Library"_s, u"/library"_s, u"Thư viện mẫu"_s, u"Thư viện mẫu"_s, 1366, 1024,
       u""_s, u"Gallery, Palette, PaletteDetail, Publish, TemplateDetail, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PaletteDetail"_s, u"/palette-detail"_s, u"Chi tiết bảng màu"_s, u"Thư viện mẫu"_s, 1366, 1024,
       u""_s, u"Library, Main, NewCanvas"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TemplateDetail"_s, u"/template-detail"_s, u"Chi tiết mẫu canvas"_s, u"Thư viện mẫu"_s, 1366, 1024,
       u""_s, u"Library, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Publish"_s, u"/publish"_s, u"Chia sẻ lên thư viện"_s, u"Thư viện mẫu"_s, 1366, 1024,
       u""_s, u"Library"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Community"_s, u"/community"_s, u"Cộng đồng"_s, u"Cộng đồng & mua bán"_s, 1366, 1024,
       u""_s, u"Gallery, Library, ProjectPage, Sell, Studio"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"ProjectPage"_s, u"/project-page"_s, u"Trang dự án cộng đồng"_s, u"Cộng đồng & mua bán"_s, 1366, 1024,
       u""_s, u"Checkout, Community, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Checkout"_s, u"/checkout"_s, u"Thanh toán (mô phỏng)"_s, u"Cộng đồng & mua bán"_s, 1366, 1024,
       u""_s, u"Main, ProjectPage"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Sell"_s, u"/sell"_s, u"Đăng dự án"_s, u"Cộng đồng & mua bán"_s, 1366, 1024,
       u""_s, u"Community, Studio"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Studio"_s, u"/studio"_s, u"Studio người bán"_s, u"Cộng đồng & mua bán"_s, 1366, 1024,
       u""_s, u"Community, Gallery, Library, Sell"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Breakpoints"_s, u"/breakpoints"_s, u"Quy tắc bố cục theo thiết bị"_s, u"Quy tắc bố cục & Galaxy Fold"_s, 1600, 1000,
       u""_s, u""_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"FoldOpen"_s, u"/fold-open"_s, u"Galaxy Fold mở phẳng"_s, u"Quy tắc bố cục & Galaxy Fold"_s, 884, 1104,
       u""_s, u"Export, PhoneHome"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"FoldTabletop"_s, u"/fold-tabletop"_s, u"Fold tư thế tabletop"_s, u"Quy tắc bố cục & Galaxy Fold"_s, 884, 1104,
       u""_s, u"FoldOpen"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"FoldCover"_s, u"/fold-cover"_s, u"Fold màn hình ngoài"_s, u"Quy tắc bố cục & Galaxy Fold"_s, 376, 860,
       u""_s, u"FoldOpen, PhoneHome"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"AndroidTab"_s, u"/android-tab"_s, u"Tablet Android với S Pen"_s, u"Tablet Android, iPad mini & điện thoại"_s, 1280, 800,
       u""_s, u"Export, PhoneHome"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"IPadMini"_s, u"/ipad-mini"_s, u"Trình vẽ iPad mini"_s, u"Tablet Android, iPad mini & điện thoại"_s, 744, 1133,
       u""_s, u"Export, Gallery"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"FeatureSheet"_s, u"/feature-sheet"_s, u"Bảng “Tất cả công cụ” (dùng chung)"_s, u"Tablet Android, iPad mini & điện thoại"_s, 420, 760,
       u"Vẽ · Màu · Lớp · Khung · Game trên tài liệu đang mở; sheet, ngăn kéo hoặc panel tuỳ thiết bị."_s, u"Animate, Timeline"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PhoneLandscape"_s, u"/phone-landscape"_s, u"Điện thoại ngang"_s, u"Tablet Android, iPad mini & điện thoại"_s, 844, 390,
       u""_s, u"Export, PhoneHome"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PhoneCommunity"_s, u"/phone-community"_s, u"Cộng đồng trên điện thoại"_s, u"Tablet Android, iPad mini & điện thoại"_s, 390, 844,
       u""_s, u"PhoneProject, Sell"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TileKinds"_s, u"/tile-kinds"_s, u"Chọn kiểu tileset"_s, u"Tileset nâng cao"_s, 1366, 1024,
       u""_s, u"Gallery"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TileAutotile"_s, u"/tile-autotile"_s, u"Auto-tile"_s, u"Tileset nâng cao"_s, 1366, 1024,
       u""_s, u"Export, TileHex, TileIso, TileKinds, TilePlatform, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TileIso"_s, u"/tile-iso"_s, u"Tileset isometric"_s, u"Tileset nâng cao"_s, 1366, 1024,
       u""_s, u"Export, TileAutotile, TileHex, TileKinds, TilePlatform, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TileHex"_s, u"/tile-hex"_s, u"Tileset lục giác"_s, u"Tileset nâng cao"_s, 1366, 1024,
       u""_s, u"Export, TileAutotile, TileIso, TileKinds, TilePlatform, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"TilePlatform"_s, u"/tile-platform"_s, u"Tileset platformer"_s, u"Tileset nâng cao"_s, 1366, 1024,
       u""_s, u"Export, TileAutotile, TileHex, TileIso, TileKinds, Tileset"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Select"_s, u"/select"_s, u"Chọn vùng và biến đổi"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Hitbox"_s, u"/hitbox"_s, u"Hitbox và điểm neo"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Export, Main"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"AppIcon"_s, u"/app-icon"_s, u"Icon ứng dụng"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Gallery"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"PixelFont"_s, u"/pixel-font"_s, u"Font pixel tiếng Việt"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Export, Gallery"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"NineSlice"_s, u"/nine-slice"_s, u"UI 9-slice"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Export, Gallery"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"Atlas"_s, u"/atlas"_s, u"Đóng gói texture atlas"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Export"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"GamePreview"_s, u"/game-preview"_s, u"Chạy thử trong game"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Main, TilePlatform"_s.split(u", "_s, Qt::SkipEmptyParts)},
      {u"IndexedColor"_s, u"/indexed-color"_s, u"Màu theo chỉ số"_s, u"Hoàn thiện cho game mobile"_s, 1366, 1024,
       u""_s, u"Palette"_s.split(u", "_s, Qt::SkipEmptyParts)},
  };
  // The table is static, built on the first call, so the reference stays valid for the caller
  // after the function returns.
  return rows;
}

// Compares by position, not by id, so a moved entry fails even when all its fields are right. A
// new screen needs a row at the same place in the table, and the count of 55 raised here and in
// the three checks of the next test.
TEST(ScreensTest, EveryEntryMatchesTheTableInOrder) {
  const auto& all = Screens::all();
  const auto& rows = expectedRows();
  // The fixed number catches an entry dropped from both the registry and the table, which
  // comparing their sizes with each other would let through.
  ASSERT_EQ(all.size(), 55u);
  // Has to end the test on failure: the loop runs to the size of rows but also indexes all, so a
  // shorter registry would be read past its end.
  ASSERT_EQ(rows.size(), all.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The id comes from the expected row, so a failure still names the entry that was due when the
    // registry's own id is the wrong field.
    SCOPED_TRACE(rows[i].id.toStdString());
    const ScreenSpec& spec = all[i];
    // These checks do not stop at the first mismatch, so a single run reports every field that
    // differs in an entry. If two neighbours trade places, both positions report it.
    EXPECT_EQ(spec.id, rows[i].id);
    EXPECT_EQ(spec.path, rows[i].path);
    EXPECT_EQ(spec.title, rows[i].title);
    EXPECT_EQ(spec.group, rows[i].group);
    EXPECT_EQ(spec.width, rows[i].width);
    EXPECT_EQ(spec.height, rows[i].height);
    EXPECT_EQ(spec.description, rows[i].description);
    // List equality includes order, so the same ids in another order fail.
    EXPECT_EQ(spec.links, rows[i].links);
    // Holds for every registry entry. The Trash and NotFound specs, which have no row in this
    // table, are expected with false in route_table_test.cpp.
    EXPECT_TRUE(spec.inDesign);
    // Links are kept in alphabetical order.
    QStringList sorted = spec.links;
    // Sorting works in place, hence the copy. The order is by character code, with case taken into
    // account, and a name that begins another comes first: Palette stands before PaletteDetail.
    sorted.sort();
    // Not covered by the comparison with the row: if the table and the registry held the same
    // misplaced link, that one would pass and only this check would fail.
    EXPECT_EQ(spec.links, sorted);
  }
}

// Distinctness is read from the size of a set, which drops repeats: if two of the 55 entries
// shared a path, the set would hold 54. Ids have to be distinct because byId() keeps one entry for
// each key, so a repeated id would hide one of its screens.
TEST(ScreensTest, IdsAndPathsAreDistinctAndByIdKeepsListOrder) {
  QSet<QString> ids, paths;
  for (const ScreenSpec& spec : Screens::all()) {
    ids.insert(spec.id);
    paths.insert(spec.path);
  }
  EXPECT_EQ(ids.size(), 55);
  EXPECT_EQ(paths.size(), 55);
  // The loop below shows that every listed entry is in the map; this count rules out keys that
  // belong to no entry.
  ASSERT_EQ(Screens::byId().size(), 55);
  // Compares addresses, not contents: the map has to point at the very elements of the list, and
  // an equal copy would fail. So all() must give the same storage on each call, and its elements
  // must not move once the map is built. For a missing id value() gives a null pointer, which
  // fails the comparison without adding a key.
  for (const ScreenSpec& spec : Screens::all()) EXPECT_EQ(Screens::byId().value(spec.id), &spec);
}

// Sends each id through both lookups, which must agree on what exists but answer an unknown id
// differently: pathOf() gives nullopt, of() throws ArgumentError.
TEST(ScreensTest, LookupsByIdAreExact) {
  struct Case {
    QString id;
    // Nullopt marks an id without an entry. It also picks the branch below: with a path of() has
    // to succeed, without one it has to throw.
    std::optional<QString> path;
  };
  // The first two rows show why a path has to be looked up and not formed from the id: NewCanvas
  // lives at /gallery/new and Splash at /. The empty id gets no special treatment and fails like
  // any other unknown one.
  const Case cases[] = {
      {u"NewCanvas"_s, u"/gallery/new"_s},
      {u"Splash"_s, u"/"_s},
      {u"Main"_s, u"/main"_s},
      {u"IndexedColor"_s, u"/indexed-color"_s},
      {u"PhoneProject"_s, std::nullopt},  // a link target with no entry of its own
      {u"main"_s, std::nullopt},          // ids compare case-sensitively
      {u""_s, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    // Comparing optionals covers both kinds of row at once: two empty ones are equal, and an empty
    // one differs from any path.
    EXPECT_EQ(Screens::pathOf(c.id), c.path);
    if (c.path) {
      // The expected path is dereferenced only inside this branch, since doing so on an empty
      // optional is undefined.
      EXPECT_EQ(Screens::of(c.id).path, *c.path);
    } else {
      // A try block lets the test look at the message too; EXPECT_THROW alone would check only the
      // type.
      try {
        Screens::of(c.id);
        // Reached only when of() returns normally; without it, a lookup that fails to throw would
        // go unnoticed. The failure is recorded and the loop goes on to the next id.
        ADD_FAILURE() << "no error";
      } catch (const ArgumentError& error) {
        // The whole text is fixed: the argument's name in brackets, then the requested id in
        // double quotes, unchanged in case. For main it ends in Unknown screen: "main", and for
        // the empty id in a bare pair of quotes. Rewording the error therefore means changing this
        // line as well.
        EXPECT_EQ(std::string(error.what()), "Invalid argument (id): Unknown screen: \"" + c.id.toStdString() + "\"");
      }
    }
  }
}

}  // namespace screens_registry_test
}  // namespace quorvel
