#pragma once
// The new-canvas page ("/gallery/new"), shown over the gallery: a dimmed backdrop and the dialog in which
// the user names the canvas and picks its kind, size and palette. Creating goes through createAndOpen
// (the gallery's list puts the new project first) and then opens it through the loading screen. Busy while
// the creation runs, so a second request is ignored; a failure stays on the page as
// "Không tạo được dự án: …". The backdrop, "Đóng", "Huỷ" and Escape go back to the gallery.

#include <memory>
#include <optional>

#include <QMap>
#include <QString>
#include <QWidget>

#include "app/src/platform/target_platform.h"
#include "app/src/screens/new_canvas/new_canvas_form.h"

class QvTapArea;

namespace quorvel {

class NewCanvasDialog;
class ProviderContainer;
class Router;

class NewCanvasScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBackdropAlpha = 168;
  static constexpr int kMaxDialogWidth = 1000;
  static constexpr int kLargeTopGap = 80;
  static constexpr int kShadowOffset = 6;
  static constexpr int kShadowBlur = 20;
  static constexpr double kShadowAlpha = 0.45;

  // query: the route's parameters ("size", "kind", "name", "palette", "custom").
  NewCanvasScreen(ProviderContainer& container, const QMap<QString, QString>& query, QWidget* parent = nullptr,
                  TargetPlatform platform = currentTargetPlatform());
  ~NewCanvasScreen() override;

  const NewCanvasForm& form() const { return form_; }
  bool busy() const { return busy_; }
  const std::optional<QString>& error() const { return error_; }
  NewCanvasDialog* dialog() const { return dialog_; }

  // Creates the project unless the name is invalid or a creation is running.
  void create();
  void close();

  // Where the footer says projects are kept on the platform.
  static QString locationText(TargetPlatform platform);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Stores the form and shows it; a size field's text is rewritten only when its flag is on.
  void set(const NewCanvasForm& form, bool syncWidth = true, bool syncHeight = true);
  void syncFooter();
  // Ends a creation that failed: not busy, and the failure shown with its prefix.
  void creationFailed(const QString& text);
  // Shows a failure of any other action in the footer; a running creation stays busy.
  void showFailure(const QString& text);
  void go(const QString& location);
  void placeDialog();

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  TargetPlatform platform_;
  NewCanvasForm form_;
  PalettePtr catalogue_;
  bool busy_ = false;
  std::optional<QString> error_;
  bool focusWidth_ = false;
  QvTapArea* backdrop_ = nullptr;
  NewCanvasDialog* dialog_ = nullptr;
};

}  // namespace quorvel
