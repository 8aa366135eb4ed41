/*
 * Supplies the fixed sample records that the in-memory repository copies into its state when it is
 * built or reads afresh on a call. Each function returns a new value, so a caller may change its
 * copy without touching the samples. The records refer to one another by plain text: saved and
 * featured palettes by palette name, follows by author handle, styles by label, submitted listings
 * by project id and title. Nothing here checks these links, so a text changed in one list must be
 * changed wherever it is matched.
 */
#include "app/src/data/community/community_seed.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

// Shared by hiepSi() and fromRow(), so a licence reads the same on the hand-written project and on
// those built from rows.
const QString kPersonalUse = u"Game phi thương mại, game jam, học tập."_s;
const QString kCommercialUse = u"Bán game trên Steam, App Store, Google Play — không giới hạn bản."_s;

// Rows are filled by position, so the field order must match the table in projects(). The three
// flags at the end are easy to swap: true, false, true on the slime row means liked, not the
// user's own, and owned.
struct Row {
  const char16_t* id;
  const char16_t* title;
  const char16_t* author;
  const char16_t* meta;
  CommunityKind kind;
  Vnd price;
  int likes;
  bool remixable;
  PreviewSprite sprite;
  // File name without its ending: "coin" gives coin_sheet.png, coin.qvl and coin.json.
  const char16_t* stem;
  bool liked;
  bool mine;
  bool owned;
};

// Every seed project after the first, built by one rule from its row.
CommunityProject fromRow(const Row& r) {
  // Tags, reviews, rating and author statistics are not set from a row and keep the record's
  // defaults, empty or 0.
  CommunityProject p;
  p.id = QString::fromUtf16(r.id);
  p.title = QString::fromUtf16(r.title);
  p.author = QString::fromUtf16(r.author);
  p.meta = QString::fromUtf16(r.meta);
  p.kind = r.kind;
  p.priceVnd = r.price;
  p.likes = r.likes;
  p.remixable = r.remixable;
  p.sprite = r.sprite;
  p.liked = r.liked;
  p.mine = r.mine;
  p.owned = r.owned;
  // The colour count is fixed text: "16×16 · 6 khung" becomes "16×16 · 6 khung · 16 màu" whatever
  // the row is.
  p.detail = p.meta + u" · 16 màu"_s;
  // A free row gets no licences, so purchase() refuses it at the licence lookup. A paid row sells
  // the commercial licence at three times its price: 79000 gives 79000 and 237000.
  if (r.price != 0) {
    p.licenses = {{u"per"_s, u"Cá nhân"_s, r.price, kPersonalUse}, {u"com"_s, u"Thương mại"_s, 3 * r.price, kCommercialUse}};
  }
  const QString stem = QString::fromUtf16(r.stem);
  p.files = {{stem + u"_sheet.png"_s, u"sprite sheet"_s},
             {stem + u".qvl"_s, u"tệp gốc, đủ lớp"_s},
             {stem + u".json"_s, u"Godot · Unity · Phaser"_s},
             {u"README.txt"_s, u"hướng dẫn & giấy phép"_s}};
  return p;
}

// Holds what a row cannot express: animation tags, reviews, a rating, and a commercial price of
// 149000 where the rule of three would give 147000.
CommunityProject hiepSi() {
  CommunityProject p;
  p.id = u"hiep-si"_s;
  p.title = u"Hiệp sĩ — bộ hoạt ảnh đầy đủ"_s;
  p.author = u"@tacgia_a"_s;
  p.meta = u"32×32 · 48 khung"_s;
  p.kind = CommunityKind::anim;
  p.priceVnd = 49000;
  p.likes = 128;
  p.sprite = PreviewSprite::knight;
  p.detail = u"32×32 · 48 khung · 16 màu · cập nhật 2 tuần trước"_s;
  p.licenses = {{u"per"_s, u"Cá nhân"_s, 49000, kPersonalUse}, {u"com"_s, u"Thương mại"_s, 149000, kCommercialUse}};
  p.files = {{u"knight_sheet.png"_s, u"512 × 192 px"_s},
             {u"knight.qvl"_s, u"tệp gốc, đủ lớp"_s},
             {u"knight.json"_s, u"Godot · Unity · Phaser"_s},
             {u"README.txt"_s, u"hướng dẫn & giấy phép"_s}};
  // The frame counts add up to the 48 named in meta: 4 + 32 + 12.
  p.tags = {{u"idle"_s, u"đứng thở, nhún 1 px"_s, u"4 khung"_s},
            {u"walk"_s, u"đi bộ 4 hướng"_s, u"32 khung"_s},
            {u"attack"_s, u"chém kiếm + khung trúng"_s, u"12 khung"_s}};
  p.reviews = {{u"@nguoidung_a"_s, 5, u"Khung đánh trúng tách riêng nên ghép hitbox trong Godot rất nhanh."_s,
                u"Thương mại · 3 ngày trước"_s},
               {u"@nguoidung_b"_s, 4, u"Đẹp, đúng 16 màu. Mong có thêm hướng chéo cho đi bộ."_s,
                u"Cá nhân · 1 tuần trước"_s}};
  p.rating = 4.8;
  // A figure of its own, not the length of reviews, which holds two samples.
  p.reviewCount = 23;
  p.authorStats = u"14 dự án · 3 miễn phí"_s;
  return p;
}

// Keeps the order given and does not check that a text is a valid colour.
QStringList hexes(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* hex : list) out << QString::fromLatin1(hex);
  return out;
}

// Used by both the library palette "forest_game" and the own palette with that id, so the two
// cannot drift apart.
const QStringList kForestGame = hexes({"#1b2028", "#2d3b2f", "#3f6b3a", "#6aa84f", "#b6d77a", "#5a3d2b", "#8b5e3c", "#d9a066"});

}  // namespace

std::vector<CommunityProject> CommunitySeed::projects() {
  using K = CommunityKind;
  using S = PreviewSprite;
  static const Row rows[] = {
      {u"slime-4-mau", u"Slime 4 biến thể màu", u"@tacgia_b", u"16×16 · 6 khung", K::sprite, 0, 312, true, S::slime, u"slime", true, false, true},
      {u"vat-pham-rpg", u"Bộ vật phẩm RPG 48 món", u"@tacgia_c", u"16×16 · 48 sprite", K::sprite, 79000, 96, false, S::potion, u"items", false, false, true},
      {u"dong-xu-xoay", u"Đồng xu xoay 8 khung", u"@tacgia_d", u"16×16 · 8 khung", K::anim, 0, 204, true, S::coin, u"coin", false, false, true},
      {u"ui-trai-tim", u"UI trái tim & thanh máu", u"@tacgia_a", u"16×16 · 9-slice", K::ui, 29000, 57, false, S::heart, u"heart_ui", false, false, true},
      {u"tileset-rung", u"Tileset rừng 16 px", u"@tacgia_e", u"64 ô · auto-tile", K::tiles, 99000, 141, false, S::grass, u"forest", false, false, true},
      {u"binh-mau", u"Bình máu lấp lánh", u"@tacgia_b", u"16×16 · 4 khung", K::anim, 0, 88, true, S::potion, u"potion", false, false, true},
      {u"knight-idle", u"knight_idle (của bạn)", u"Bạn", u"16×16 · 4 khung", K::sprite, 25000, 12, false, S::knight, u"knight_idle", false, true, false},
  };
  // The order built here has a meaning in the repository: the newest tab shows it reversed, so the
  // last row comes first there, and the hot tab falls back on it when likes are equal.
  std::vector<CommunityProject> out{hiepSi()};
  for (const Row& row : rows) out.push_back(fromRow(row));
  return out;
}

// Compared exactly with a project's author. These two handles put four seed projects on the
// following tab: hiep-si, slime-4-mau, ui-trai-tim and binh-mau.
QStringList CommunitySeed::followedAuthors() { return {u"@tacgia_a"_s, u"@tacgia_b"_s}; }

// Palettes come first, then brushes. The palette entries are names as libraryPalettes() spells
// them.
LibrarySaved CommunitySeed::saved() { return {{u"Sweetie 16"_s, u"forest_game"_s}, {u"Dither 50%"_s}}; }

StudioWallet CommunitySeed::wallet() { return {1245000, u"Vietcombank ··8821"_s, 0}; }

// The name is the key for saving and featuring. The size filter counts the colours themselves, so
// the number in a name such as "Rừng rêu 12" must be kept right by hand. A style has to be spelt
// as in paletteStyles() for the style filter to find it.
std::vector<LibraryPalette> CommunitySeed::libraryPalettes() {
  return {
      {u"Sweetie 16"_s, u"Retro"_s, u"Có sẵn"_s,
       hexes({"#1a1c2c", "#5d275d", "#b13e53", "#ef7d57", "#ffcd75", "#a7f070", "#38b764", "#257179", "#29366f",
              "#3b5dc9", "#41a6f6", "#73eff7", "#f4f4f4", "#94b0c2", "#566c86", "#333c57"})},
      {u"PICO-8"_s, u"Retro"_s, u"Có sẵn"_s,
       hexes({"#000000", "#1d2b53", "#7e2553", "#008751", "#ab5236", "#5f574f", "#c2c3c7", "#fff1e8", "#ff004d",
              "#ffa300", "#ffec27", "#00e436", "#29adff", "#83769c", "#ff77a8", "#ffccaa"})},
      {u"Game Boy 4"_s, u"Retro"_s, u"Có sẵn"_s, hexes({"#0f380f", "#306230", "#8bac0f", "#9bbc0f"})},
      {u"Ngục tối 16"_s, u"Tối"_s, u"Có sẵn"_s,
       hexes({"#0e0b14", "#1f1a2e", "#35294a", "#4f3a63", "#6b4f7a", "#8f6b8f", "#b693a4", "#e0c2c2", "#2a2f3a",
              "#41505e", "#5f7a80", "#89a8a0", "#3d2a1f", "#6b4426", "#a5672e", "#e3a04a"})},
      {u"Kẹo pastel 10"_s, u"Pastel"_s, u"Cộng đồng"_s,
       hexes({"#fff4e8", "#ffd6e0", "#ffb3c6", "#e8a0d0", "#c7b3ff", "#a9d1ff", "#a8f0e0", "#c8f7a8", "#fff3a0",
              "#ffd29e"})},
      {u"Rừng rêu 12"_s, u"Tự nhiên"_s, u"Cộng đồng"_s,
       hexes({"#11160f", "#1f2a1a", "#2f4024", "#45592f", "#5f7a3c", "#82a04c", "#a9c66a", "#d4e49a", "#3a2c22",
              "#5e4632", "#8a6a48", "#b89a6e"})},
      {u"Biển sâu 8"_s, u"Lạnh"_s, u"Cộng đồng"_s,
       hexes({"#050a1a", "#0b1f3a", "#12365c", "#1b5580", "#2b7aa3", "#46a3c2", "#7dcadc", "#c4eef2"})},
      {u"Hoàng hôn 8"_s, u"Ấm"_s, u"Cộng đồng"_s,
       hexes({"#1b0f2a", "#3d1846", "#6e2453", "#a63a5a", "#d8635a", "#f2955e", "#ffc773", "#fff1b0"})},
      {u"Neon 8"_s, u"Tối"_s, u"Cộng đồng"_s,
       hexes({"#0b0614", "#2d0b4f", "#ff2e88", "#ff8a00", "#ffe600", "#00f5d4", "#00bbf9", "#9b5de5"})},
      {u"Sa mạc 6"_s, u"Ấm"_s, u"Cộng đồng"_s, hexes({"#3b2418", "#7a4a2a", "#b8763e", "#dba65f", "#f0d391", "#fbf1d0"})},
      {u"forest_game"_s, u"Tự nhiên"_s, u"Của bạn"_s, kForestGame},
  };
}

LibraryPalette CommunitySeed::nesLikePalette() {
  return {u"NES-like 12"_s, u"Retro"_s, u"Có sẵn"_s,
          hexes({"#000000", "#fcfcfc", "#bcbcbc", "#7c7c7c", "#a80020", "#f83800", "#fca044", "#00a800", "#58d854",
                 "#0058f8", "#3cbcfc", "#6844fc"})};
}

// Each entry must equal a library palette's name exactly; featuredPalettes() drops one that has no
// match without an error.
QStringList CommunitySeed::featuredNames() { return {u"Game Boy 4"_s, u"PICO-8"_s, u"Sweetie 16"_s}; }

// The first text is the id that publishPalette() looks for, and the colours stored with it are the
// ones published.
std::vector<MyPalette> CommunitySeed::myPalettes() {
  return {{u"forest_game"_s, u"Rừng sâu 8"_s, kForestGame},
          {u"lua_trai"_s, u"Lửa trại 6"_s, hexes({"#1c1210", "#4a1f16", "#9c3b1e", "#e0702b", "#f7b54a", "#fff0b8"})}};
}

std::vector<CanvasTemplate> CommunitySeed::canvasTemplates() {
  using S = PreviewSprite;
  return {
      {u"Nhân vật 16×16"_s, u"tỉ lệ 2 đầu · đường chân"_s, S::knight, 0.25, 0.87},
      {u"Nhân vật 32×32"_s, u"tỉ lệ 3 đầu · 4 hướng"_s, S::knight, 0.3, 0.93},
      {u"Vật phẩm 16×16"_s, u"vùng an toàn 14 px"_s, S::potion, 0.06, 0.94},
      {u"Biểu tượng UI 16×16"_s, u"lưới 2 px · bóng đổ"_s, S::heart, 0.12, 0.75},
      {u"Chân dung 64×64"_s, u"hội thoại · 3 biểu cảm"_s, S::knight, 0.2, 0.6},
      {u"Nút UI 9-slice"_s, u"24×24 · viền 4 px"_s, S::heart, 0.25, 0.75},
      {u"Font pixel 5×7"_s, u"95 ký tự · có dấu tiếng Việt"_s, S::potion, 0.19, 0.62},
      {u"Hiệu ứng nổ"_s, u"32×32 · 6 khung"_s, S::heart, 0.5, 0.5},
  };
}

std::vector<TilesetTemplate> CommunitySeed::tilesetTemplates() {
  return {
      {u"Đồng cỏ"_s, u"ô 16 px · 48 ô · auto-tile"_s, hexes({"#2f4024", "#45592f", "#82a04c", "#a9c66a", "#8a6a48"})},
      {u"Hang động"_s, u"ô 16 px · 36 ô"_s, hexes({"#1f1a2e", "#35294a", "#4f3a63", "#6b4f7a", "#e3a04a"})},
      {u"Lâu đài"_s, u"ô 16 px · 64 ô"_s, hexes({"#2a2f3a", "#41505e", "#5f7a80", "#89a8a0", "#a5672e"})},
      {u"Bờ biển"_s, u"ô 16 px · 40 ô · nước động"_s, hexes({"#12365c", "#2b7aa3", "#7dcadc", "#f0d391", "#dba65f"})},
      {u"Platformer"_s, u"ô 8 px · 32 ô"_s, hexes({"#29366f", "#3b5dc9", "#38b764", "#a7f070", "#ef7d57"})},
      {u"Sa mạc"_s, u"ô 16 px · 30 ô"_s, hexes({"#7a4a2a", "#b8763e", "#dba65f", "#f0d391", "#fbf1d0"})},
  };
}

// These ids are a separate set from the project ids: a draft must say "knight_idle", not
// "knight-idle". The titles equal three of the sample rows in studioListings(), which is how a
// submission takes the place of its sample there.
std::vector<SellableProject> CommunitySeed::sellable() {
  return {{u"knight_idle"_s, u"Hiệp sĩ đứng thở"_s, u"16×16 · 4 khung"_s, PreviewSprite::knight},
          {u"slime_bounce"_s, u"Slime nảy 4 màu"_s, u"16×16 · 6 khung"_s, PreviewSprite::slime},
          {u"coin_spin"_s, u"Đồng xu xoay"_s, u"16×16 · 8 khung"_s, PreviewSprite::coin}};
}

// The "any" entry has to stay first, because publishPalette() skips exactly one entry to get the
// real styles.
QStringList CommunitySeed::paletteStyles() {
  return {kAnyStyle, u"Retro"_s, u"Pastel"_s, u"Tối"_s, u"Ấm"_s, u"Lạnh"_s, u"Tự nhiên"_s};
}

CommunitySeed::RangeFigures CommunitySeed::figures(StudioRange range) {
  switch (range) {
    case StudioRange::week: return {389000, 142, 18, 0.3};
    case StudioRange::month: return {1530000, 611, 74, 1.0};
    // The quarter leaves the switch and uses the return below it, so the function has a value on
    // every path.
    case StudioRange::quarter: break;
  }
  return {3920000, 1804, 203, 2.6};
}

}  // namespace quorvel
