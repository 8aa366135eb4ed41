/*
 * Provides the default sheet opener, a function that keeps a pointer to the provider container and
 * reads the layer-sheet opener from it on each call, just before showing the feature sheet.
 */
#include "app/src/editor/layouts/feature_sheet_opener.h"

#include "app/src/async/provider_container.h"
#include "app/src/editor/panels/all_tools/feature_sheet_overlay.h"
#include "app/src/editor/panels/all_tools/layer_sheet_hook.h"

namespace quorvel {

const Provider<FeatureSheetOpener> featureSheetOpenerProvider("featureSheetOpenerProvider", [](Ref& ref) {
  ProviderContainer* container = &ref.container();
  return FeatureSheetOpener([container](QWidget* body, const FeatureSheetPlacement& placement) {
    return showFeatureSheet(body, placement, container->read(layerSheetOpenerProvider));
  });
});

}  // namespace quorvel
