/*
 * Turns a creation request into a blank document; width and height pass through unchecked, so the
 * PixelDocument constructor is what rejects bad sizes.
 */
#include "app/src/data/projects/new_project_spec.h"

#include "core/src/model/document.h"

namespace quorvel {

std::shared_ptr<PixelDocument> NewProjectSpec::toDocument() const {
  DocumentOptions options;
  options.colorMode = indexed ? ColorMode::indexed : ColorMode::rgb;
  options.frameCount = kind == ProjectKind::animation ? 4 : 1;
  options.palette = palette;
  return std::make_shared<PixelDocument>(width, height, options);
}

}  // namespace quorvel
