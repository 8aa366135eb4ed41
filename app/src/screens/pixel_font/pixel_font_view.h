#pragma once
// The pixel-font tool as a view, in the asset-tool frame: the glyph, sign and mark keys on the left; in
// the work area the selection's header, its grid with the width and reset buttons, the card of letters
// composed from letters and marks, and the preview card (sample sentence, zoom, spacing, colour, shadow
// and the rendered canvas); the font's figures, a tip and the export note on the right. Stateless: it
// shows the State it is given and reports the room of its preview canvas.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/pixel_font/font_key_grid.h"
#include "app/src/screens/pixel_font/glyph_editor.h"
#include "core/src/model/pixel_buffer.h"

class QvButton;
class QvElidedLine;
class QvPixelImage;
class QvSegmented;
class QvStyledText;
class QvTextField;

namespace quorvel {

class AssetToolLayout;
class BesideOrBelow;
class ChoiceBox;

class PixelFontView final : public QWidget {
  Q_OBJECT

 public:
  // From this width of the work area the compose card stands right of the editor column.
  static constexpr int kSideBySideMinWidth = 620;
  // The canvas height when the work area scrolls (no bounded height to fill).
  static constexpr int kScrollingCanvasHeight = 300;
  static constexpr QRgb kCanvasFill = 0xFF333C57;

  struct ComposeSample {
    QString letter;
    QString caption;
    std::shared_ptr<const PixelBuffer> image;
  };
  struct Swatch {
    QRgb color;
    QString name;
    QString key;
  };

  struct State {
    QString subtitle;
    std::function<void()> onBack;
    std::function<void()> onExport;
    std::vector<FontKeyGrid::Key> letters;
    std::vector<FontKeyGrid::Key> signs;
    std::vector<FontKeyGrid::Key> marks;
    // The selection.
    QString selectionName;
    QString sizeText;
    GlyphBitmap bitmap{1, 1};
    bool showBaseline = true;
    GlyphEditor::CellAction onStart;
    GlyphEditor::CellAction onDrag;
    std::function<void()> onEnd;
    std::function<void()> onNarrow;  // none: disabled
    std::function<void()> onWiden;   // none: disabled
    std::function<void()> onClear;
    std::function<void()> onReset;
    std::vector<ComposeSample> samples;
    QString composeCount;
    // The preview.
    QString sampleText;
    std::function<void(const QString&)> onText;
    int zoom = 2;
    std::function<void(int)> onZoom;
    int spacing = 1;
    std::function<void(int)> onSpacing;
    std::vector<Swatch> swatches;
    QRgb color = 0;
    std::function<void(QRgb)> onColor;
    bool shadow = true;
    std::function<void()> onShadow;
    std::shared_ptr<const PixelBuffer> preview;
    // The canvas's room in screen pixels whenever it changes.
    std::function<void(QSize)> onPreviewRoom;
    // The right panel.
    QString widest;
  };

  explicit PixelFontView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  AssetToolLayout* layout() const { return frame_; }
  QvButton* exportButton() const { return export_; }
  GlyphEditor* editor() const { return editor_; }
  QvButton* narrowButton() const { return narrow_; }
  QvButton* widenButton() const { return widen_; }
  QvButton* clearButton() const { return clear_; }
  QvButton* resetButton() const { return reset_; }
  QWidget* composeCard() const { return compose_; }
  const std::vector<QvPixelImage*>& sampleImages() const { return sampleImages_; }
  QWidget* previewCanvas() const;
  QvTextField* textField() const { return text_; }
  // The room the canvas has now, in screen pixels.
  QSize previewRoom() const;
  bool composeBesideEditor() const;

 private:
  class Canvas;

  QWidget* buildLeft();
  QWidget* buildWork();
  QWidget* buildRight();
  QWidget* buildPreviewCard();

  State state_;
  AssetToolLayout* frame_ = nullptr;
  QvButton* export_ = nullptr;
  FontKeyGrid* letters_ = nullptr;
  FontKeyGrid* signs_ = nullptr;
  FontKeyGrid* marks_ = nullptr;
  QvElidedLine* selectionName_ = nullptr;
  QvElidedLine* sizeText_ = nullptr;
  GlyphEditor* editor_ = nullptr;
  QvButton* narrow_ = nullptr;
  QvButton* widen_ = nullptr;
  QvButton* clear_ = nullptr;
  QvButton* reset_ = nullptr;
  QWidget* editorColumn_ = nullptr;
  QWidget* compose_ = nullptr;
  BesideOrBelow* top_ = nullptr;  // the editor column and the compose card
  std::vector<QvPixelImage*> sampleImages_;
  QvStyledText* composeCount_ = nullptr;
  QvTextField* text_ = nullptr;
  QvSegmented* zoom_ = nullptr;
  QvSegmented* spacing_ = nullptr;
  std::vector<ChoiceBox*> swatches_;
  ChoiceBox* shadow_ = nullptr;
  Canvas* canvas_ = nullptr;
  QvElidedLine* widest_ = nullptr;
};

}  // namespace quorvel
