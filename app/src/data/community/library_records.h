#pragma once
// The records of the template library and of publishing the user's own palettes: library palettes and
// the saved sets, own palettes, the publish request and its result, canvas and tileset templates, the
// walk-cycle size, and their enumerations. Immutable values built whole.

#include <optional>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/data/community/preview_sprite.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "design/src/qv_string.h"

namespace quorvel {

enum class PaletteSizeFilter { all, small, medium, large };
enum class BrushPattern { dither50, dither25, ditherRamp, diagonal, crossHatch, brick, dots, grassNoise };
enum class AnimTemplate { walk, run, jump, attack, idle, hit };
enum class PublishLicense { cc0, by, viewOnly };
enum class PublishVisibility { publicly, link };

struct LibraryDetail {
  std::string_view detail;
};
struct LicenseTag {
  std::string_view tag;
};

inline constexpr EnumRow<PaletteSizeFilter> kPaletteSizeFilterRows[] = {
    {PaletteSizeFilter::all, "all", "Mọi số màu"},
    {PaletteSizeFilter::small, "small", "≤ 8 màu"},
    {PaletteSizeFilter::medium, "medium", "9–16 màu"},
    {PaletteSizeFilter::large, "large", "17+ màu"},
};
inline constexpr EnumRow<BrushPattern, LibraryDetail> kBrushPatternRows[] = {
    {BrushPattern::dither50, "dither50", "Dither 50%", {"bàn cờ 2×2"}},
    {BrushPattern::dither25, "dither25", "Dither 25%", {"Bayer · thưa"}},
    {BrushPattern::ditherRamp, "ditherRamp", "Dither chuyển dần", {"Bayer 4×4 · gradient"}},
    {BrushPattern::diagonal, "diagonal", "Sọc chéo", {"nét 1 px · 45°"}},
    {BrushPattern::crossHatch, "crossHatch", "Đan lưới", {"cross-hatch"}},
    {BrushPattern::brick, "brick", "Gạch", {"tường 4×2"}},
    {BrushPattern::dots, "dots", "Chấm bi", {"khoảng cách 4"}},
    {BrushPattern::grassNoise, "grassNoise", "Nhiễu cỏ", {"ngẫu nhiên có hạt"}},
};
inline constexpr EnumRow<AnimTemplate, LibraryDetail> kAnimTemplateRows[] = {
    {AnimTemplate::walk, "walk", "Đi bộ", {"4 khung · 8 hướng"}},
    {AnimTemplate::run, "run", "Chạy", {"6 khung · ngang"}},
    {AnimTemplate::jump, "jump", "Nhảy", {"5 khung · có bóng đổ"}},
    {AnimTemplate::attack, "attack", "Tấn công kiếm", {"4 khung · có khung đánh trúng"}},
    {AnimTemplate::idle, "idle", "Thở khi đứng", {"4 khung · 2 px nhún"}},
    {AnimTemplate::hit, "hit", "Trúng đòn", {"3 khung · chớp trắng"}},
};
inline constexpr EnumRow<PublishLicense, LicenseTag> kPublishLicenseRows[] = {
    {PublishLicense::cc0, "cc0", "CC0", {"CC0"}},
    {PublishLicense::by, "by", "CC BY 4.0", {"CC BY 4.0"}},
    {PublishLicense::viewOnly, "viewOnly", "Chỉ xem", {"chỉ xem"}},
};
// "public" is a C++ keyword: the value is `publicly` in code and keeps the name "public".
inline constexpr EnumRow<PublishVisibility> kPublishVisibilityRows[] = {
    {PublishVisibility::publicly, "public", "Mọi người"},
    {PublishVisibility::link, "link", "Ai có link"},
};

inline constexpr EnumTable kPaletteSizeFilterTable{"PaletteSizeFilter", kPaletteSizeFilterRows};
inline constexpr EnumTable kBrushPatternTable{"BrushPattern", kBrushPatternRows};
inline constexpr EnumTable kAnimTemplateTable{"AnimTemplate", kAnimTemplateRows};
inline constexpr EnumTable kPublishLicenseTable{"PublishLicense", kPublishLicenseRows};
inline constexpr EnumTable kPublishVisibilityTable{"PublishVisibility", kPublishVisibilityRows};
static_assert(kPaletteSizeFilterTable.inOrder() && kBrushPatternTable.inOrder() && kAnimTemplateTable.inOrder() &&
              kPublishLicenseTable.inOrder() && kPublishVisibilityTable.inOrder());

inline constexpr auto kPaletteSizeFilters = kPaletteSizeFilterTable.values();
inline constexpr auto kBrushPatterns = kBrushPatternTable.values();
inline constexpr auto kAnimTemplates = kAnimTemplateTable.values();
inline constexpr auto kPublishLicenses = kPublishLicenseTable.values();
inline constexpr auto kPublishVisibilities = kPublishVisibilityTable.values();

class PaletteSizeFilters : public EnumVocabulary<kPaletteSizeFilterTable> {
 public:
  // all: any count; small: 8 or fewer; medium: 9 to 16; large: 17 or more.
  static bool admits(PaletteSizeFilter filter, int colorCount);
};
class BrushPatterns : public EnumVocabulary<kBrushPatternTable> {
 public:
  static QString detail(BrushPattern pattern) { return qvString(kBrushPatternTable.extra(pattern).detail); }
};
class AnimTemplates : public EnumVocabulary<kAnimTemplateTable> {
 public:
  static QString detail(AnimTemplate anim) { return qvString(kAnimTemplateTable.extra(anim).detail); }
};
class PublishLicenses : public EnumVocabulary<kPublishLicenseTable> {
 public:
  static QString tag(PublishLicense license) { return qvString(kPublishLicenseTable.extra(license).tag); }
};
class PublishVisibilities : public EnumVocabulary<kPublishVisibilityTable> {};

struct LibraryPalette {
  QString name;    // also the key of the saved set
  QString style;   // "Retro", "Pastel", "Tối", "Ấm", "Lạnh" or "Tự nhiên"
  QString source;  // "Có sẵn", "Cộng đồng" or "Của bạn"
  QStringList colors;  // "#rrggbb"
  bool saved = false;

  // "16 màu · retro · có sẵn": the count, the style and the source, lower-cased.
  QString meta() const;
};

// The saved palette names and brush labels, each in the order they were saved, without repeats.
struct LibrarySaved {
  QStringList palettes;
  QStringList brushes;

  int count() const { return static_cast<int>(palettes.size() + brushes.size()); }
};

struct MyPalette {
  QString id;  // "forest_game"
  QString name;
  QStringList colors;
};

struct PublishRequest {
  QString paletteId;  // empty when none is chosen
  QString name;
  QStringList tags;
  PublishLicense license = PublishLicense::by;
  PublishVisibility visibility = PublishVisibility::publicly;
  bool confirmed = false;

  // Tags a request may carry.
  static constexpr int kMaxTags = 4;
  // The first problem (not confirmed, no name, more than four tags), or none when it can be sent.
  std::optional<QString> problem() const;
};

struct PublishedPalette {
  LibraryPalette palette;
  PublishVisibility visibility = PublishVisibility::publicly;
};

struct CanvasTemplate {
  QString title;
  QString note;
  PreviewSprite sprite = PreviewSprite::knight;
  double topGuide = 0;     // heights of the card's guide lines, as fractions of the preview's height
  double bottomGuide = 1;
};

struct TilesetTemplate {
  QString name;
  QString meta;
  QStringList colors;  // five "#rrggbb"
};

struct WalkTemplateSpec {
  struct Changes {
    std::optional<int> size = std::nullopt;
    std::optional<int> directions = std::nullopt;
    std::optional<int> frames = std::nullopt;
  };

  int size = 32;  // cell size in pixels
  int directions = 4;
  int frames = 8;  // per direction

  WalkTemplateSpec copyWith(const Changes& changes) const;
  // "256 × 128 px": frames × size by directions × size.
  QString sheetLabel() const;
  // "4 hướng × 8 khung = 32 khung".
  QString summary() const;
};

}  // namespace quorvel
