#pragma once
// How the all-tools sheet opens the full layer panel over itself: by default the layer sheet
// (showLayerSheet) from the given context, under the sheet's editor scope. Tests may replace it; an empty
// opener hides the sheet's link to the full panel.

#include <functional>

#include "app/src/async/provider.h"

class QWidget;

namespace quorvel {

using LayerSheetOpener = std::function<void(QWidget* context)>;

extern const Provider<LayerSheetOpener> layerSheetOpenerProvider;

}  // namespace quorvel
