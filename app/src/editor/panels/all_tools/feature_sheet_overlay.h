#pragma once
// The all-tools sheet as a modal sheet over the editor's window (ModalSheet): in the layout's placement,
// a drawer sliding in from the right or a sheet rising from the bottom. Escape and the sheet's close box
// close it; a press on the dimmed part does not. Its links leave through the editor's go after the
// overlay has closed.

#include "app/src/async/future.h"
#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/editor/common/modal_sheet.h"
#include "app/src/editor/panels/all_tools/layer_sheet_hook.h"

namespace quorvel {

class FeatureSheet;

class FeatureSheetOverlay final : public ModalSheet {
  Q_OBJECT

 public:
  // Covers the window of context, under the editor scope above context (std::logic_error where there is
  // none).
  FeatureSheetOverlay(QWidget* context, const FeatureSheetPlacement& placement, LayerSheetOpener openLayerPanel);

  FeatureSheet* sheet() const;
};

// Opens the all-tools sheet over the window of context in the given placement, starting on the draw tab.
// Needs an editor scope above context (std::logic_error otherwise). The future completes when it closes.
Future<void> showFeatureSheet(QWidget* context, const FeatureSheetPlacement& placement,
                              LayerSheetOpener openLayerPanel = {});

}  // namespace quorvel
