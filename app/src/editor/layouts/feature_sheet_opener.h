#pragma once
// How the editor opens the all-tools sheet over its body in a layout's placement. The sheet itself
// belongs to the panels; they install the opener here. The returned future completes when the sheet
// closes. Until an opener is installed the editor opens no sheet.

#include <functional>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"
#include "app/src/editor/layouts/editor_layout.h"

class QWidget;

namespace quorvel {

using FeatureSheetOpener = std::function<Future<void>(QWidget* body, const FeatureSheetPlacement& placement)>;

// Empty by default.
extern const Provider<FeatureSheetOpener> featureSheetOpenerProvider;

}  // namespace quorvel
