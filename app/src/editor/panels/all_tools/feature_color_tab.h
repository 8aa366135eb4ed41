#pragma once
// The colour tab of the all-tools sheet: the primary colour, the palette, the sixteen custom slots, an
// HSV mix that can be stored in a slot, the brightness levels of the primary, the light of the shading
// ink and links to the colour screens. Its only state is the mix being prepared, seeded from the primary
// colour whenever the primary differs from the colour it was seeded from (so a new tab starts afresh).

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/src/model/rgba.h"

namespace quorvel {

class EditorController;
class MixSlider;
class SheetBox;
class SheetSegs;
class SheetText;
class SwatchCell;

class FeatureColorTab final : public QWidget {
  Q_OBJECT

 public:
  explicit FeatureColorTab(QWidget* parent = nullptr);

  void sync(EditorController& controller);

  // Hue 0..359, saturation and value 0..100, whole numbers.
  const std::array<double, 3>& mix() const { return mix_; }
  // The opaque colour of the mix.
  Color mixColor() const;
  // [round(hue) mod 360, round(s × 100), round(v × 100)].
  static std::array<double, 3> hsvOf(Color color);

 private:
  class ColorBlock;

  void setMix(int row, double value);
  void addMix(EditorController& controller);
  void showMix();

  std::array<double, 3> mix_{0, 0, 0};
  std::optional<Color> mixedFrom_;

  ColorBlock* primary_ = nullptr;
  SheetText* name_ = nullptr;
  SheetText* hex_ = nullptr;
  QWidget* paletteHolder_ = nullptr;
  std::vector<SwatchCell*> palette_;
  SheetText* customCount_ = nullptr;
  std::vector<SwatchCell*> custom_;
  SheetText* swatchNote_ = nullptr;
  ColorBlock* mixSwatch_ = nullptr;
  std::array<MixSlider*, 3> sliders_{};
  QWidget* levelHolder_ = nullptr;
  std::vector<SwatchCell*> levels_;
  SheetSegs* lightDirs_ = nullptr;
  SheetSegs* lightHard_ = nullptr;
  SheetBox* reflect_ = nullptr;
  SheetText* layerNote_ = nullptr;
};

}  // namespace quorvel
