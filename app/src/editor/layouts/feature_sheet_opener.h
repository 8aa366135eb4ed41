#pragma once
// How the editor opens the all-tools sheet over its body in a layout's placement: by default the sheet
// of the panels (panels/all_tools), as an overlay over the window, with the layer panel's opener for its
// link to the full layer panel. Tests replace it to watch the calls. The returned future completes when
// the sheet closes.

#include <functional>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"
#include "app/src/editor/layouts/editor_layout.h"

class QWidget;

namespace quorvel {

using FeatureSheetOpener = std::function<Future<void>(QWidget* body, const FeatureSheetPlacement& placement)>;

extern const Provider<FeatureSheetOpener> featureSheetOpenerProvider;

}  // namespace quorvel
