#pragma once
// The application's whole configuration: seven fields kept in "settings.json" of the storage root, and
// the pen settings once they have been stored (an eighth member, "pen"; absent, the pen defaults hold).
// Immutable; copyWith gives a changed copy.

#include <array>
#include <optional>

#include <QString>

#include "app/src/data/settings/pen_settings.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

enum class PencilDoubleTap { swapEraser, picker, undo, off };
enum class PencilSqueeze { colorWheel, toolRing, off };

inline constexpr EnumRow<PencilDoubleTap> kPencilDoubleTapRows[] = {
    {PencilDoubleTap::swapEraser, "swapEraser", "Bút ↔ Tẩy"},
    {PencilDoubleTap::picker, "picker", "Hút màu"},
    {PencilDoubleTap::undo, "undo", "Hoàn tác"},
    {PencilDoubleTap::off, "off", "Tắt"},
};
inline constexpr EnumTable kPencilDoubleTapTable{"PencilDoubleTap", kPencilDoubleTapRows};
static_assert(kPencilDoubleTapTable.inOrder());
inline constexpr EnumRow<PencilSqueeze> kPencilSqueezeRows[] = {
    {PencilSqueeze::colorWheel, "colorWheel", "Bảng màu tròn"},
    {PencilSqueeze::toolRing, "toolRing", "Vòng công cụ"},
    {PencilSqueeze::off, "off", "Tắt"},
};
inline constexpr EnumTable kPencilSqueezeTable{"PencilSqueeze", kPencilSqueezeRows};
static_assert(kPencilSqueezeTable.inOrder());
inline constexpr std::array<PencilDoubleTap, 4> kPencilDoubleTaps = kPencilDoubleTapTable.values();
inline constexpr std::array<PencilSqueeze, 3> kPencilSqueezes = kPencilSqueezeTable.values();

// Names, labels and "Type.value" texts of both pencil settings.
class PencilActions : public EnumVocabulary<kPencilDoubleTapTable>, public EnumVocabulary<kPencilSqueezeTable> {
 public:
  using EnumVocabulary<kPencilDoubleTapTable>::name;
  using EnumVocabulary<kPencilDoubleTapTable>::label;
  using EnumVocabulary<kPencilDoubleTapTable>::text;
  using EnumVocabulary<kPencilSqueezeTable>::name;
  using EnumVocabulary<kPencilSqueezeTable>::label;
  using EnumVocabulary<kPencilSqueezeTable>::text;
};

class AppSettings {
 public:
  struct Changes {
    std::optional<bool> onboardingDone = std::nullopt;
    std::optional<bool> stylusOnly = std::nullopt;
    std::optional<PencilDoubleTap> doubleTap = std::nullopt;
    std::optional<PencilSqueeze> squeeze = std::nullopt;
    std::optional<bool> hoverPreview = std::nullopt;
    std::optional<bool> pressureSize = std::nullopt;
    std::optional<bool> offsetCursor = std::nullopt;
    std::optional<PenSettings> pen = std::nullopt;
  };

  // The defaults: onboarding not done, hover preview on, swapEraser, colorWheel, the rest off.
  AppSettings() = default;

  bool onboardingDone() const { return onboardingDone_; }
  bool stylusOnly() const { return stylusOnly_; }
  PencilDoubleTap doubleTap() const { return doubleTap_; }
  PencilSqueeze squeeze() const { return squeeze_; }
  bool hoverPreview() const { return hoverPreview_; }
  bool pressureSize() const { return pressureSize_; }
  bool offsetCursor() const { return offsetCursor_; }
  // The stored pen settings; none until some were stored.
  const std::optional<PenSettings>& pen() const { return pen_; }

  AppSettings copyWith(const Changes& changes) const;

  // The seven keys in field order, then "pen" when pen settings are stored; enumerations by value name.
  Json toJson() const;
  // Never fails on a value: a boolean is true only for JSON true (hoverPreview false only for JSON
  // false), an unknown enumeration name gives the default; anything but an object gives the defaults.
  // A "pen" object is read leniently (PenSettings::fromJson); a "pen" of another kind counts as absent.
  static AppSettings fromJson(const Json& object);

 private:
  bool onboardingDone_ = false;
  bool stylusOnly_ = false;
  PencilDoubleTap doubleTap_ = PencilDoubleTap::swapEraser;
  PencilSqueeze squeeze_ = PencilSqueeze::colorWheel;
  bool hoverPreview_ = true;
  bool pressureSize_ = false;
  bool offsetCursor_ = false;
  std::optional<PenSettings> pen_;
};

}  // namespace quorvel
