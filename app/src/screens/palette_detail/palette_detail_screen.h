#pragma once
// The palette detail page (ScreenIds::kPaletteDetail, its catalogue id from the location): one palette of the
// bundled catalogue (the first when the id names none) with its colours and their brightness figures, the
// palette in brightness order with its largest contrast, the catalogue's palettes by likeness, and four sample
// sprites recoloured into it. From here the palette is saved to the palette library, downloaded as a palette
// file, used for a new canvas, or applied to a copy of the open drawing (the knight sample without one) as a new
// project that opens in the editor. Back and Escape go to the library.  Palette files are encoded and the copy
// recoloured on a worker. A copy is under way from the press until its project is created or has failed: further
// presses of both project buttons are ignored, so a double press creates one project. Failed saves, downloads
// and creations show a failure toast, never a success toast; nothing of a screen that has gone is touched.

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/screens/palette_detail/palette_preview_panel.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

class PaletteDetailView;
class ProviderContainer;
class Router;

class PaletteDetailScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kSampleSource = QStringLiteral("knight_idle");
  static inline const QString kStoreFailurePrefix = QStringLiteral("Không lưu được bảng màu: ");
  static constexpr int kInitialColorIndex = 5;

  PaletteDetailScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr);
  ~PaletteDetailScreen() override;

  PaletteDetailView* view() const { return view_; }
  const CatalogPalette& item() const { return item_; }
  const PalettePtr& palette() const { return item_.palette; }
  // The selected colour within the shown palette.
  int shownIndex() const;
  PreviewBg bg() const { return bg_; }
  bool isBusy() const { return busy_; }
  // The name of the drawing a copy is made of: the live editor's, else the knight sample's.
  QString sourceName() const;

  void pick(int index);
  void open(const CatalogPalette& entry);
  void setBg(PreviewBg bg);
  void save();
  void download(PaletteFormat format);
  void newCanvas();
  void applyCopy();

  void sync();

 private:
  void toast(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<const PaletteCatalog> catalog_;
  std::shared_ptr<Router> router_;
  PaletteDetailView* view_ = nullptr;
  CatalogPalette item_;
  int colorIndex_ = kInitialColorIndex;
  PreviewBg bg_ = PreviewBg::dark;
  bool busy_ = false;
};

}  // namespace quorvel
