#pragma once
// The settings of the selected pen tablet: which tablet, the pressure curve (gamma and start threshold),
// what the tablet surface maps to and the actions of the pen's buttons. Kept in "settings.json" beside the
// app settings once stored; until then the defaults hold. The editor's canvas maps a pen's normalised
// pressure through curveAt and gives the eraser end the tool eraserEnd names.

#include <array>
#include <optional>

#include <QString>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

enum class PenMapping { fullScreen, window, canvas };
enum class PressurePreset { soft, linear, firm };

inline constexpr EnumRow<PenMapping> kPenMappingRows[] = {
    {PenMapping::fullScreen, "fullScreen", "Toàn màn hình"},
    {PenMapping::window, "window", "Cửa sổ app"},
    {PenMapping::canvas, "canvas", "Chỉ canvas"},
};
inline constexpr EnumTable kPenMappingTable{"PenMapping", kPenMappingRows};
static_assert(kPenMappingTable.inOrder());

struct PresetGamma {
  double gamma = 1.0;
};
inline constexpr EnumRow<PressurePreset, PresetGamma> kPressurePresetRows[] = {
    {PressurePreset::soft, "soft", "Mềm", {0.6}},
    {PressurePreset::linear, "linear", "Tuyến tính", {1.0}},
    {PressurePreset::firm, "firm", "Cứng", {1.8}},
};
inline constexpr EnumTable kPressurePresetTable{"PressurePreset", kPressurePresetRows};
static_assert(kPressurePresetTable.inOrder());
inline constexpr std::array<PenMapping, 3> kPenMappings = kPenMappingTable.values();
inline constexpr std::array<PressurePreset, 3> kPressurePresets = kPressurePresetTable.values();

class PenMappings : public EnumVocabulary<kPenMappingTable> {};
class PressurePresets : public EnumVocabulary<kPressurePresetTable> {
 public:
  static double gamma(PressurePreset preset) { return kPressurePresetTable.extra(preset).gamma; }
};

class PenSettings {
 public:
  // The six actions a pen button can take, in the order the tablet page offers them.
  static const std::array<QString, 6>& actions();
  static inline const QString kPickAction = QStringLiteral("Hút màu");
  static inline const QString kPanAction = QStringLiteral("Kéo canvas");
  static inline const QString kEraseAction = QStringLiteral("Tẩy");
  static inline const QString kNoAction = QStringLiteral("Không làm gì");
  // The start threshold, in percent, is valid from 0 to this.
  static constexpr int kMaxThresholdPercent = 99;
  // The gammas the curve may take: what the slider and a dragged curve offer.
  static constexpr double kMinGamma = 0.4;
  static constexpr double kMaxGamma = 2.5;
  // The highest tablet index kept; no machine has that many tablets, and a larger stored index selects
  // none just the same.
  static constexpr int kMaxDeviceIndex = 15;

  struct Changes {
    std::optional<int> deviceIndex = std::nullopt;
    std::optional<double> gamma = std::nullopt;
    std::optional<int> thresholdPercent = std::nullopt;
    std::optional<PenMapping> mapping = std::nullopt;
    std::optional<QString> upperButton = std::nullopt;
    std::optional<QString> lowerButton = std::nullopt;
    std::optional<QString> eraserEnd = std::nullopt;
  };

  // The defaults: the first tablet, gamma 1, threshold 4 %, canvas mapping, "Hút màu", "Kéo canvas", "Tẩy".
  PenSettings() = default;
  // The one shared default value, which the editor uses while pen settings load.
  static const PenSettings& defaults();

  int deviceIndex() const { return deviceIndex_; }
  double gamma() const { return gamma_; }
  int thresholdPercent() const { return thresholdPercent_; }
  PenMapping mapping() const { return mapping_; }
  const QString& upperButton() const { return upperButton_; }
  const QString& lowerButton() const { return lowerButton_; }
  const QString& eraserEnd() const { return eraserEnd_; }

  PenSettings copyWith(const Changes& changes) const;

  // The effective pressure of a raw pressure p (normalised 0..1): 0 at or below the threshold, else
  // ((p - t) / (1 - t)) ^ gamma limited to 0..1. A pressure that is not a number gives 0.
  double curveAt(double pressure) const;
  // The first preset whose gamma lies within 0.01 of this gamma, or none.
  std::optional<PressurePreset> preset() const;

  // The seven members in field order; gamma as the shortest text that reads back as the same double
  // (the settings file holds no JSON reals).
  Json toJson() const;
  // Never fails: a member that is missing, of another kind or invalid keeps its default (gamma must be a
  // finite positive number, the threshold 0..99, the index at least 0, the buttons one of actions()); a
  // gamma or index beyond its range is clamped to it (kMinGamma..kMaxGamma, at most kMaxDeviceIndex).
  static PenSettings fromJson(const Json& object);

 private:
  int deviceIndex_ = 0;
  double gamma_ = 1.0;
  int thresholdPercent_ = 4;
  PenMapping mapping_ = PenMapping::canvas;
  QString upperButton_ = kPickAction;
  QString lowerButton_ = kPanAction;
  QString eraserEnd_ = kEraseAction;
};

}  // namespace quorvel
