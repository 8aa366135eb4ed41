#pragma once
// The nine-slice tool as a view, in the asset-tool frame: the preset cards, margin sliders, fill mode and
// display size on the left; the source sprite with its cut lines, the legend of the nine regions and the
// sliced sprite on a landscape phone in the work area; the plain-stretch comparison and the Godot, Unity
// and JSON texts on the right. Stateless: it shows the State it is given.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

#include "core/src/game/nine_slice/nine_slice.h"
#include "core/src/model/pixel_buffer.h"

class QvButton;
class QvSegmented;
class QvSlider;
class QvStyledText;

namespace quorvel {

class AssetToolLayout;
class BesideOrBelow;
class ChoiceBox;

class NineSliceView final : public QWidget {
  Q_OBJECT

 public:
  // From this width of the work area the legend stands right of the source grid.
  static constexpr int kSideBySideMinWidth = 560;
  static constexpr int kMarginMin = 1;
  static constexpr int kMarginMax = 7;
  static constexpr int kWidthMin = 16;
  static constexpr int kWidthMax = 72;
  static constexpr int kHeightMin = 16;
  static constexpr int kHeightMax = 40;

  using Image = std::shared_ptr<const PixelBuffer>;

  struct Preset {
    QString name;
    QString label;
    Image image;
    bool chosen = false;
    std::function<void()> onTap;
  };

  struct State {
    QString subtitle;
    std::function<void()> onBack;
    std::function<void()> onExport;
    std::vector<Preset> presets;
    NineSlice slice{0, 0, 0, 0};
    std::function<void(int side, int value)> onMargin;  // side 0 left, 1 right, 2 top, 3 bottom
    NineSliceMode mode = NineSliceMode::tile;
    std::function<void(NineSliceMode)> onMode;
    int targetWidth = 56;
    int targetHeight = 28;
    std::function<void(int)> onWidth;
    std::function<void(int)> onHeight;
    Image source;
    Image rendered;
    QString caption;
    QRgb captionColor = 0;
    Image comparison;
    std::array<QString, 3> texts;  // Godot, Unity, JSON
  };

  explicit NineSliceView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  AssetToolLayout* layout() const { return frame_; }
  QvButton* exportButton() const { return export_; }
  // The slider of a margin side (0..3), of the width (4) and of the height (5).
  QvSlider* slider(int index) const { return sliders_.at(std::size_t(index)); }
  QvSegmented* modeControl() const { return mode_; }
  QWidget* sourceGrid() const;
  QWidget* phone() const;
  QWidget* comparisonArea() const;
  QvStyledText* exportText(int row) const { return texts_.at(std::size_t(row)); }
  bool legendBesideGrid() const;

 private:
  class SliderRow;
  class SourceGrid;
  class Legend;
  class Phone;
  class Comparison;

  QWidget* buildLeft();
  QWidget* buildWork();
  QWidget* buildRight();

  State state_;
  AssetToolLayout* frame_ = nullptr;
  QvButton* export_ = nullptr;
  std::vector<ChoiceBox*> presets_;
  std::vector<SliderRow*> rows_;
  std::vector<QvSlider*> sliders_;
  QvSegmented* mode_ = nullptr;
  SourceGrid* source_ = nullptr;
  QWidget* legend_ = nullptr;
  BesideOrBelow* top_ = nullptr;  // the source grid and the legend
  Phone* phone_ = nullptr;
  Comparison* comparison_ = nullptr;
  std::array<QvStyledText*, 3> texts_{};
};

}  // namespace quorvel
