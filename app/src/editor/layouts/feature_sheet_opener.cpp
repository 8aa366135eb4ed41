#include "app/src/editor/layouts/feature_sheet_opener.h"

namespace quorvel {

const Provider<FeatureSheetOpener> featureSheetOpenerProvider("featureSheetOpenerProvider",
                                                              [](Ref&) { return FeatureSheetOpener(); });

}  // namespace quorvel
