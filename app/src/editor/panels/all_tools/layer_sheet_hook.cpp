/*
 * Wraps showLayerSheet in an opener handed out by a provider, so callers need not name it.
 */
#include "app/src/editor/panels/all_tools/layer_sheet_hook.h"

#include "app/src/editor/panels/layers/layer_sheet.h"

namespace quorvel {

const Provider<LayerSheetOpener> layerSheetOpenerProvider("layerSheetOpenerProvider", [](Ref&) {
  return LayerSheetOpener([](QWidget* context) { showLayerSheet(context); });
});

}  // namespace quorvel
