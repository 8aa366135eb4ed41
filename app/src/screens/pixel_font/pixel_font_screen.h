#pragma once
// The pixel-font tool (ScreenIds::kPixelFont): edits a copy of the built-in Vietnamese bitmap font held
// only while the screen lives. The user picks a glyph or a mark, paints its cells on the grid (a stroke
// paints the inverse of the cell it starts on), widens, narrows, clears or resets it, and watches the
// sample sentence and the composed accented capitals drawn with the edited font. The export writes
// "ui_font.png" then "ui_font.fnt" through the export sink, encoded on a worker from a copy of the font,
// and goes to the export screen. A failed save, the PNG's or the .fnt's after the PNG was written, shows
// "Xuất thất bại: …" and the screen stays as it is, so the user can export again.

#include <memory>

#include <QSize>
#include <QString>
#include <QWidget>

#include "app/src/screens/pixel_font/font_editing.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class PixelFontView;
class ProviderContainer;
class Router;

class PixelFontScreen final : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kSheetName = QStringLiteral("ui_font.png");
  static inline const QString kFontName = QStringLiteral("ui_font.fnt");
  static inline const QString kInitialText = QStringLiteral("Xin chào! Điểm: 2026 - Hiệp sĩ ước mơ");
  static constexpr Color kInitialColor = 0xFFF4F4F4;
  static constexpr Color kShadowColor = 0xFF1A1C2C;

  explicit PixelFontScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~PixelFontScreen() override;

  PixelFontView* view() const { return view_; }
  const FontEditing& editing() const { return editing_; }
  const QString& sampleText() const { return sampleText_; }
  int zoom() const { return zoom_; }
  int spacing() const { return spacing_; }
  Color color() const { return color_; }
  bool shadow() const { return shadow_; }

  // The preview as the canvas shows it for a room of that many screen pixels: the sample rendered with
  // the font at (room ÷ zoom), each side within 1..4096.
  PixelBufferPtr renderPreview(QSize room) const;
  void exportFont();

 private:
  void sync();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  FontEditing editing_;
  QString sampleText_ = kInitialText;
  int zoom_ = 2;
  int spacing_ = 1;
  Color color_ = kInitialColor;
  bool shadow_ = true;
  QSize previewRoom_;
  PixelFontView* view_ = nullptr;
};

}  // namespace quorvel
