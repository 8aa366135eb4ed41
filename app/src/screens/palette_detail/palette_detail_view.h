#pragma once
// The palette detail page as a view: the tool scaffold with back to the library, the palette's name and
// colour count with tags as its title and subtitle, the actions "Lưu", the download menu ("Tải .hex ▾",
// one entry per palette file format) and "Dùng cho canvas mới", the colours as its workspace and the
// sprite previews as its 520 px side panel on the right. Stateless: it shows the State it is given.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/screens/palette_detail/palette_colors_view.h"
#include "app/src/screens/palette_detail/palette_preview_panel.h"
#include "core/src/io/palette_io.h"

class QvButton;

namespace quorvel {

class ToolScaffold;

class PaletteDetailView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 520;
  static inline const QString kBackLabel = QStringLiteral("Thư viện");
  static inline const QString kDownloadTooltip = QStringLiteral("Tải bảng màu");

  struct State {
    QString title;
    QString subtitle;
    std::function<void()> onBack;
    std::function<void()> onSave;
    std::function<void(PaletteFormat)> onDownload;
    std::function<void()> onNewCanvas;  // none: disabled
    PaletteColorsView::State colors;
    PalettePreviewPanel::State preview;
  };

  explicit PaletteDetailView(QWidget* parent = nullptr);

  void setState(State state);
  // Opens the download menu, as a tap on its button does.
  void openDownloadMenu();

  ToolScaffold* scaffold() const { return scaffold_; }
  PaletteColorsView* colors() const { return colors_; }
  PalettePreviewPanel* preview() const { return preview_; }
  QvButton* saveButton() const { return save_; }
  QvButton* downloadButton() const { return download_; }
  QvButton* newCanvasButton() const { return newCanvas_; }

 private:
  State state_;
  ToolScaffold* scaffold_ = nullptr;
  PaletteColorsView* colors_ = nullptr;
  PalettePreviewPanel* preview_ = nullptr;
  QvButton* save_ = nullptr;
  QvButton* download_ = nullptr;
  QvButton* newCanvas_ = nullptr;
  bool framed_ = false;
};

}  // namespace quorvel
