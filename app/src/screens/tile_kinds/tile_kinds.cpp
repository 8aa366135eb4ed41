/*
 * Supplies a fixed table of tileset kinds and a lookup by id. Both functions return references
 * into one function-local static vector, built at the first call and kept until the program ends,
 * so callers may hold a reference without copying. The ids tie the table to other code: the
 * thumbnail painter and the view's cards go by the same strings, and screenId decides where the
 * open button leads.
 */
#include "app/src/screens/tile_kinds/tile_kinds.h"

#include "app/src/routing/screen_ids.h"

namespace quorvel {

using namespace Qt::StringLiterals;

const std::vector<TileKind>& TileKinds::all() {
  // Entries are filled by position, so their order must follow the fields of TileKind; most
  // neighbours are strings, and two swapped ones would still compile. Option order matters for
  // "auto": the screen turns index 0 into 16 rules and any other index into 47. "square" and
  // "slice" share one screenId, so an entry must be told apart by id.
  static const std::vector<TileKind> kinds{
      {u"square"_s, u"Ô vuông top-down"_s, u"ô vuông"_s, u"RPG"_s,
       u"Lưới vuông nhìn từ trên xuống, có va chạm và thẻ cho từng ô."_s, ScreenIds::kTileset, u"Kích thước ô"_s,
       {u"8 px"_s, u"16 px"_s, u"32 px"_s}, u"Game nhập vai, phiêu lưu, Zelda-like."_s,
       {{u"Lưới"_s, u"vuông"_s}, {u"Engine"_s, u"Godot · Unity · Tiled"_s}, {u"Định dạng"_s, u".png + .tmj"_s}},
       {u"Cọ ô, xoá ô, lưới ô"_s, u"Vùng va chạm & thẻ ô"_s, u"Xuất bản đồ cho Tiled / Godot"_s}},
      {u"auto"_s, u"Auto-tile"_s, u"auto-tile"_s, u"tự nối viền"_s,
       u"Tô địa hình, viền & góc tự chọn theo ô xung quanh (bitmask)."_s, ScreenIds::kTileAutotile,
       u"Bộ quy tắc"_s, {u"16 ô"_s, u"47 ô blob"_s},
       u"Bờ biển, đường đi, vách núi — vẽ map nhanh không cần ghép tay."_s,
       {{u"Quy tắc"_s, u"4-bit hoặc 8-bit blob"_s}, {u"Engine"_s, u"Godot Terrain · Tiled Wang"_s},
        {u"Định dạng"_s, u"RPG Maker A2"_s}},
       {u"Nhiều lớp địa hình chồng nhau"_s, u"Xem biến thể ô theo mặt nạ"_s, u"Ô nước động 4 khung"_s}},
      {u"iso"_s, u"Isometric"_s, u"isometric"_s, u"2:1"_s, u"Ô kim cương 2:1, xếp khối theo tầng, xoay góc nhìn 90°."_s,
       ScreenIds::kTileIso, u"Kích thước ô"_s, {u"32 × 16"_s, u"64 × 32"_s},
       u"Mô phỏng, chiến thuật, xây dựng thành phố."_s,
       {{u"Lưới"_s, u"kim cương 2:1"_s}, {u"Độ cao khối"_s, u"8 px / tầng"_s},
        {u"Engine"_s, u"Godot · Tiled isometric"_s}},
       {u"Xếp chồng và hạ tầng khối"_s, u"5 vật liệu, mặt sáng tối tự động"_s, u"Xoay bản đồ trái / phải"_s}},
      {u"hex"_s, u"Lục giác"_s, u"lục giác"_s, u"chiến thuật"_s,
       u"Ô sáu cạnh đỉnh nhọn hoặc cạnh phẳng, toạ độ trục q, r."_s, ScreenIds::kTileHex, u"Hướng ô"_s,
       {u"Đỉnh nhọn"_s, u"Cạnh phẳng"_s}, u"Wargame, 4X, board game số hoá."_s,
       {{u"Lưới"_s, u"odd-r / odd-q"_s}, {u"Toạ độ"_s, u"offset & trục (q, r)"_s},
        {u"Engine"_s, u"Tiled hexagonal"_s}},
       {u"Chi phí di chuyển theo địa hình"_s, u"Xem tầm di chuyển của quân"_s, u"Tô 6 ô kề khi trỏ"_s}},
      {u"platform"_s, u"Platformer"_s, u"platformer"_s, u"nhìn ngang"_s,
       u"Màn chơi cạnh bên: dốc, bục một chiều, thang, gai, nước động."_s, ScreenIds::kTilePlatform,
       u"Kích thước ô"_s, {u"16 px"_s, u"32 px"_s}, u"Mario-like, metroidvania, game nhảy."_s,
       {{u"Va chạm"_s, u"rắn · dốc · một chiều · leo"_s}, {u"Ô động"_s, u"nước, dung nham, xu"_s},
        {u"Engine"_s, u"Godot · LDtk · Tiled"_s}},
       {u"Lớp va chạm hiển thị theo màu"_s, u"Tầm nhảy từ điểm xuất phát"_s, u"Cỏ tự mọc ở mặt trên đất"_s}},
      {u"slice"_s, u"Cắt từ sprite sheet"_s, u"ô vuông"_s, u"nhập"_s,
       u"Nhập ảnh PNG có sẵn, chia lưới tự động thành bộ ô."_s, ScreenIds::kTileset, u"Kích thước lưới"_s,
       {u"8 px"_s, u"16 px"_s, u"32 px"_s},
       u"Dùng lại tileset đã vẽ trong trình vẽ pixel khác hoặc đã mua ở cửa hàng tài nguyên."_s,
       {{u"Nhận diện"_s, u"lưới & khoảng đệm"_s}, {u"Bỏ ô trống"_s, u"tự động"_s},
        {u"Định dạng"_s, u".png · .ase · .tsx"_s}},
       {u"Tự phát hiện kích thước ô"_s, u"Gộp ô trùng lặp"_s, u"Mở ngay trong trình vẽ ô vuông"_s}},
  };
  return kinds;
}

// Scans the table in order and compares ids exactly, case included.
const TileKind& TileKinds::of(const QString& id) {
  for (const TileKind& kind : all()) {
    if (kind.id == id) return kind;
  }
  // Relies on the table not being empty. A caller can't see the fallback except by comparing ids:
  // an unknown id comes back as the entry whose id is "square", so code that remembers what it
  // shows should store the returned id.
  return all().front();
}

}  // namespace quorvel
