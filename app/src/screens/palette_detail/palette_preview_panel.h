#pragma once
// The side panel of the palette detail page, stateless: the heading with the background choice, the four
// recoloured sample sprites in a 420 px box on that background, the caption on how colours are assigned,
// the source and licence, and the button that applies the palette to a copy of the drawing.

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

class QvButton;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class FitPixels;

enum class PreviewBg { dark, light, checker };

class PalettePreviewPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBoxHeight = 420;
  static constexpr int kBoxInset = 28;
  static constexpr int kBackgroundControlWidth = 150;
  static inline const QString kCaption =
      QStringLiteral("Màu được gán theo thứ tự độ sáng nên khối sáng — tối của sprite gốc được giữ nguyên.");

  struct State {
    PreviewBg bg = PreviewBg::dark;
    std::function<void(PreviewBg)> onBg;
    std::vector<PixelBufferPtr> previews;
    QString source;
    QString license;
    QString applyLabel;
    std::function<void()> onApply;  // none: disabled
  };

  explicit PalettePreviewPanel(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  QvSegmented* backgroundControl() const { return background_; }
  QvButton* applyButton() const { return apply_; }
  const std::vector<FitPixels*>& pictures() const { return pictures_; }

 private:
  class Box;

  State state_;
  QvSegmented* background_ = nullptr;
  Box* box_ = nullptr;
  std::vector<FitPixels*> pictures_;
  QvStyledText* source_ = nullptr;
  QvStyledText* license_ = nullptr;
  QvButton* apply_ = nullptr;
};

}  // namespace quorvel
