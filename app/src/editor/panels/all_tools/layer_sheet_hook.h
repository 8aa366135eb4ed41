#pragma once
// How the all-tools sheet opens the full layer panel over itself: the layer panel installs the function
// here (it opens the panel from the given context, under the sheet's editor scope). Empty by default;
// while it is empty the sheet's layer tab shows no link to the full panel.

#include <functional>

#include "app/src/async/provider.h"

class QWidget;

namespace quorvel {

using LayerSheetOpener = std::function<void(QWidget* context)>;

extern const Provider<LayerSheetOpener> layerSheetOpenerProvider;

}  // namespace quorvel
