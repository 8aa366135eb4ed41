/*
 * Compares layerLabelColor with a list of literal colours held in the order of kLayerLabelTable.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "core/src/model/layer_label_color.h"

namespace quorvel {
namespace layer_label_color_test {

TEST(LayerLabelColor, EveryLabelHasItsColour) {
  const Color expected[] = {0, 0xFFE06C75u, 0xFFD19A66u, 0xFFE5C07Bu, 0xFF98C379u, 0xFF61AFEFu, 0xFFC678DDu, 0xFF5C6370u};
  const auto labels = kLayerLabelTable.values();
  // A length mismatch must stop the test here, before the loop reads past the end of expected.
  ASSERT_EQ(labels.size(), std::size(expected));
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(layerLabelColor(labels[i]), expected[i]) << i;
}

}  // namespace layer_label_color_test
}  // namespace quorvel
