#pragma once
// The import page as a view: the tool scaffold with the two panes (the source drawn as cells, the
// converted result in pixels) and the settings panel (resolution, palette cards, dithering, the note).
// It is fed one State and updates its widgets in place.

#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include "app/src/screens/image_import/import_settings.h"
#include "core/src/model/pixel_buffer.h"

class QvButton;
class QvElidedLine;
class QvSegmented;

namespace quorvel {

class FitPixels;
class MonoNote;
class PaletteCard;
class SmoothPicture;
class ToolScaffold;

class ImportView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelWidth = 380;
  static constexpr int kMinPane = 100;
  static constexpr int kMaxPane = 400;

  struct State {
    QString sourceCaption;  // "hoang_hon.png · 256²"
    QImage sourcePreview;
    QSize sourceSize;  // of the picture the preview reduces
    QString resultCaption;  // "48 × 48 px · Sweetie 16"
    PixelBufferPtr result;
    ImportSettings settings;
    QStringList note;
    std::optional<QString> error;
    bool busy = false;
    std::function<void()> onBack;
    std::function<void()> onPick;
    std::function<void()> onCreate;
    std::function<void(int)> onSize;
    std::function<void(const PalettePtr&)> onPalette;
    std::function<void(bool)> onDither;
  };

  explicit ImportView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  ToolScaffold* scaffold() const { return scaffold_; }
  QvButton* createButton() const { return create_; }
  QvButton* pickButton() const { return pick_; }
  QvSegmented* sizeControl() const { return size_; }
  QvSegmented* ditherControl() const { return dither_; }
  const std::vector<PaletteCard*>& paletteCards() const { return cards_; }
  FitPixels* resultPicture() const { return result_; }
  SmoothPicture* sourcePicture() const { return source_; }
  QvElidedLine* sourceCaption() const { return sourceCaption_; }
  QvElidedLine* resultCaption() const { return resultCaption_; }
  MonoNote* note() const { return note_; }

 private:
  class Compare;

  QWidget* buildPanel();

  State state_;
  ToolScaffold* scaffold_ = nullptr;
  Compare* compare_ = nullptr;
  QvButton* pick_ = nullptr;
  QvButton* create_ = nullptr;
  SmoothPicture* source_ = nullptr;
  FitPixels* result_ = nullptr;
  QvElidedLine* sourceCaption_ = nullptr;
  QvElidedLine* resultCaption_ = nullptr;
  QvSegmented* size_ = nullptr;
  QvSegmented* dither_ = nullptr;
  std::vector<PaletteCard*> cards_;
  MonoNote* note_ = nullptr;
};

}  // namespace quorvel
