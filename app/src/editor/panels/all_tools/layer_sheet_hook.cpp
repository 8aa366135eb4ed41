#include "app/src/editor/panels/all_tools/layer_sheet_hook.h"

namespace quorvel {

const Provider<LayerSheetOpener> layerSheetOpenerProvider("layerSheetOpenerProvider",
                                                          [](Ref&) { return LayerSheetOpener(); });

}  // namespace quorvel
