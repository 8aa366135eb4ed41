#pragma once
// The image import page (ScreenIds::kImport): a picture (picked, dropped, or the built-in sunset) becomes pixel
// art at 32, 48 or 64 px in a built-in palette, and "Tạo canvas từ ảnh" creates a one-frame sprite
// project with a hidden, locked reference layer and opens it. Pictures are decoded, converted and made
// into the project's document on workers; a newer pick or setting always wins over an older one still
// running (each load and conversion carries a generation, and only the latest one is taken). Creating
// is busy-guarded; every failure shows in the notice line.

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/platform/picked_file.h"
#include "app/src/screens/image_import/import_picture.h"
#include "app/src/screens/image_import/import_settings.h"

namespace quorvel {

class ImportView;
class ProviderContainer;
class Router;

class ImportScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kCreateFailurePrefix = QStringLiteral("Tạo canvas thất bại: ");

  explicit ImportScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~ImportScreen() override;

  const ImportPicture& picture() const { return picture_; }
  const ImportSettings& settings() const { return settings_; }
  const PixelBufferPtr& result() const { return result_; }
  bool busy() const { return busy_; }
  bool loading() const { return loads_ > 0; }
  // A conversion for the settings shown is still running; result() is the previous one until it lands.
  bool converting() const { return converting_; }
  const std::optional<QString>& error() const { return error_; }
  ImportView* view() const { return view_; }
  QString projectName() const { return ImportResults::projectName(picture_.name); }

  // Decodes the file on a worker and makes it the source once it arrives, unless a later pick has.
  void loadPicked(const PickedFile& picked);
  // The open dialog for images, then loadPicked.
  void pickImage();
  void setSize(int target);
  void setDither(bool dither);
  void setPalette(const PalettePtr& palette);
  // Creates the project and opens it in the editor; ignored while a creation runs.
  void createCanvas();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Applies a change and converts the source again on a worker, so the result comes to match the settings
  // shown.
  void applyChange(const std::function<void()>& change);
  void convert();
  void sync();
  void showError(const QString& text);
  void creationFailed(const QString& text);
  void go(const QString& location);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  ImportPicture picture_;
  ImportSettings settings_;
  PixelBufferPtr result_;
  PalettePtr resultPalette_;  // the palette result_ was converted to, for its captions
  bool busy_ = false;
  std::optional<QString> error_;
  std::uint64_t generation_ = 0;  // of the latest load started
  int loads_ = 0;                 // loads still running
  std::uint64_t conversion_ = 0;  // of the latest conversion started
  bool converting_ = false;
  ImportView* view_ = nullptr;
};

}  // namespace quorvel
