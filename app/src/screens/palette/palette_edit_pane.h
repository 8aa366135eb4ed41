#pragma once
// The editing side of the palette page, for the shown palette: its name and colour count (with the open
// canvas and its palette when one is open), the buttons to lock the canvas, go to indexed colour and
// export, the swatch grid, the colour card (hex field and hue, saturation and value sliders) and the ramp
// card (five colours around the shown one, the hue shift and the button that adds the new ones).
// Stateless: it shows its State, updating its widgets in place; with no palette it shows nothing.
// Letting go of a slider (pointer or key) calls onSliderEnd.

#include <functional>
#include <vector>

#include <QWidget>

#include "core/src/model/palette.h"

class QvButton;
class QvSegmented;
class QvSlider;
class QvStyledText;

namespace quorvel {

class HexField;
class PaletteSwatch;
class PaletteSwatchGrid;

class PaletteEditPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;
  static constexpr int kSwatchGap = 10;
  static constexpr double kSwatchHeightRatio = 0.82;
  static constexpr int kColorCardWidth = 246;
  static constexpr int kRampCardMinWidth = 300;
  static constexpr int kRampCardMaxWidth = 462;
  static constexpr int kRampSwatchHeight = 64;
  static inline const QString kLockLabel = QStringLiteral("Khoá canvas vào bảng màu");
  static inline const QString kLockDisabledTooltip = QStringLiteral("Mở một dự án trong trình vẽ trước");
  static inline const QString kIndexedLabel = QStringLiteral("Chế độ chỉ số");
  static inline const QString kExportLabel = QStringLiteral("Xuất .hex");
  static inline const QString kBuiltInNote = QStringLiteral("Bảng có sẵn: sửa sẽ tạo một bản của bạn.");

  struct State {
    PalettePtr palette;  // none: the pane is empty
    int index = 0;       // the shown colour, within the palette
    QString info;        // the line under the name
    std::function<void()> onLock;  // none: disabled
    QString lockTooltip;
    std::function<void()> onIndexed;
    std::function<void()> onExport;
    std::function<void(int)> onPick;
    QString hexIdentity;  // a new one starts the hex field again
    std::function<void(Color)> onHexSubmit;
    double hue = 0;         // 0..359
    double saturation = 0;  // 0..1
    double value = 0;       // 0..1
    std::function<void(double)> onHue;
    std::function<void(double)> onSaturation;
    std::function<void(double)> onValue;
    std::function<void()> onSliderEnd;
    bool builtInNote = false;
    std::vector<Color> ramp;  // five colours, the shown one in the middle
    double hueShift = 12;
    std::function<void(double)> onHueShift;
    QString addRampLabel;
    std::function<void()> onAddRamp;
  };

  explicit PaletteEditPane(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  const std::vector<PaletteSwatch*>& swatches() const;
  const std::vector<PaletteSwatch*>& rampSwatches() const { return ramp_; }
  QvButton* lockButton() const { return lock_; }
  QvButton* indexedButton() const { return indexed_; }
  QvButton* exportButton() const { return export_; }
  QvButton* addRampButton() const { return addRamp_; }
  HexField* hexField() const { return hex_; }
  QvSlider* hueSlider() const { return hue_; }
  QvSlider* saturationSlider() const { return saturation_; }
  QvSlider* valueSlider() const { return value_; }
  QvSegmented* hueShiftControl() const { return hueShift_; }
  QvStyledText* infoLine() const { return info_; }
  QvStyledText* builtInNoteText() const { return note_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildColorCard();
  QWidget* buildRampCard();

  State state_;
  QWidget* content_ = nullptr;
  QvStyledText* name_ = nullptr;
  QvStyledText* info_ = nullptr;
  QvButton* lock_ = nullptr;
  QvButton* indexed_ = nullptr;
  QvButton* export_ = nullptr;
  PaletteSwatchGrid* grid_ = nullptr;
  HexField* hex_ = nullptr;
  QvSlider* hue_ = nullptr;
  QvSlider* saturation_ = nullptr;
  QvSlider* value_ = nullptr;
  QvStyledText* note_ = nullptr;
  std::vector<PaletteSwatch*> ramp_;
  QvSegmented* hueShift_ = nullptr;
  QvButton* addRamp_ = nullptr;
};

}  // namespace quorvel
