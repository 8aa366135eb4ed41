#pragma once
// The export page (ScreenIds::kExport): turns the live editor's document into a sprite sheet (with engine
// metadata), an animated GIF, a ZIP of frame PNGs or a parts rig, written through the export sink.
// The preview is drawn from the scale-1 sheet or frame and the exported size is computed, so no choice
// makes the page render a full-size image. The file is made on a worker over a snapshot of the
// document; the page is busy until the sink has written it (a second Enter or press is ignored), then
// it shows the path and returns to the editor. Every failure, running out of memory included, is the
// toast "Xuất thất bại: …" and the page stays with its choices.

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/screens/export/export_choices.h"
#include "app/src/screens/kit_editor/editor_access.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class ExportSink;
class ExportView;
class ProviderContainer;

class ExportScreen : public QWidget {
  Q_OBJECT

 public:

  explicit ExportScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~ExportScreen() override;

  const ExportChoices& choices() const { return choices_; }
  bool busy() const { return busy_; }
  ExportView* view() const { return view_; }

  void setChoices(const ExportChoices& choices);
  // Writes the chosen file; ignored while an export runs.
  void exportFile();
  // Replaces the page by the editor it came from.
  void backToEditor();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the preview draws depends on these choices only; a change of the others keeps the image.
  struct PreviewKey {
    bool sheet;
    SheetLayout layout;
    int padding;
    bool transparent;
    friend bool operator==(const PreviewKey&, const PreviewKey&) = default;
  };

  void sync();
  void refreshPreview();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  EditorAccess access_;
  ExportChoices choices_;
  bool busy_ = false;
  ExportView* view_ = nullptr;
  std::optional<PreviewKey> previewKey_;
  PixelBufferPtr previewImage_;
  std::optional<QString> previewError_;
};

}  // namespace quorvel
