/*
 * Puts a FeatureSheet inside a ModalSheet and returns the future of its closing. The placement
 * decides three things together: the look given to the sheet, the side it slides in from and the
 * rectangle it settles in. Control comes back through the close callback, which calls close() on
 * the overlay.
 */
#include "app/src/editor/panels/all_tools/feature_sheet_overlay.h"

#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/panels/all_tools/sheet_placement.h"

namespace quorvel {

namespace {

// The sheet's close box closes the overlay that holds it; the overlay is made right after the sheet.
FeatureSheet* makeSheet(FeatureSheetOverlay* overlay, FeatureVariant variant, LayerSheetOpener openLayerPanel) {
  FeatureSheet::Options options;
  options.initial = FeatureTab::draw;
  options.variant = variant;
  // The overlay is still being constructed when its pointer is captured here, so makeSheet may
  // store it but must not call through it.
  options.close = [overlay] { overlay->close(); };
  options.openLayerPanel = std::move(openLayerPanel);
  return new FeatureSheet(std::move(options));
}

}  // namespace

FeatureSheetOverlay::FeatureSheetOverlay(QWidget* context, const FeatureSheetPlacement& placement,
                                         LayerSheetOpener openLayerPanel)
    : ModalSheet(context, makeSheet(this, placement.variant, std::move(openLayerPanel)),
                 placement.variant == FeatureVariant::drawer ? Slide::fromRight : Slide::fromBottom,
                 [placement](const QvAdaptiveInfo& window, const QWidget&) {
                   return SheetPlacements::place(placement, window).toAlignedRect();
                 }) {
  setObjectName(QStringLiteral("feature-overlay"));
}

// The cast relies on the constructor giving ModalSheet a FeatureSheet as its body.
FeatureSheet* FeatureSheetOverlay::sheet() const { return static_cast<FeatureSheet*>(body()); }

Future<void> showFeatureSheet(QWidget* context, const FeatureSheetPlacement& placement,
                              LayerSheetOpener openLayerPanel) {
  auto* overlay = new FeatureSheetOverlay(context, placement, std::move(openLayerPanel));
  return overlay->closed();
}

}  // namespace quorvel
