#pragma once
// The all-tools sheet as a modal layer over the editor's window: it dims the window, takes every pointer
// event, and holds the sheet in the layout's placement (a drawer sliding in from the right or a sheet
// rising from the bottom, along an ease-out curve). Escape and the sheet's close box close it; a press
// on the dimmed part does not. The sheet lives under an editor scope of its own carrying the editor's
// members, except that its go closes the overlay before the editor's go leaves (and saves). The overlay
// closes by itself when the editor's scope goes.

#include <QPointer>
#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/editor/panels/all_tools/layer_sheet_hook.h"

class QVariantAnimation;

namespace quorvel {

class EditorScope;
class FeatureSheet;

class FeatureSheetOverlay final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDimAlpha = 0x80;
  static constexpr int kSlideMs = 200;

  // Covers the window of context, under the editor scope above context (std::logic_error where there is
  // none).
  FeatureSheetOverlay(QWidget* context, const FeatureSheetPlacement& placement, LayerSheetOpener openLayerPanel);
  ~FeatureSheetOverlay() override;

  // Completes when the overlay closes.
  Future<void> closed() const { return closed_.future(); }
  // Hides the overlay at once and deletes it on the event loop; the focus goes back where it was.
  void close();

  FeatureSheet* sheet() const { return sheet_; }
  EditorScope* scope() const { return scope_; }
  // Where the sheet rests once it has slid in.
  QRect target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void cover();
  void innerGo(const QString& path);
  void followOuter();

  FeatureSheetPlacement placement_;
  QPointer<EditorScope> outer_;
  QPointer<QWidget> context_;
  QPointer<QWidget> previousFocus_;
  EditorScope* scope_ = nullptr;
  FeatureSheet* sheet_ = nullptr;
  QVariantAnimation* slide_ = nullptr;
  QRect target_;
  Promise<void> closed_;
  bool closing_ = false;
};

// Opens the all-tools sheet over the window of context in the given placement, starting on the draw tab.
// Needs an editor scope above context (std::logic_error otherwise). The future completes when it closes.
Future<void> showFeatureSheet(QWidget* context, const FeatureSheetPlacement& placement,
                              LayerSheetOpener openLayerPanel = {});

}  // namespace quorvel
