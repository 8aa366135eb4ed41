/*
 * Turns the choices of a new project into a document, with four frames for an animation and one
 * for any other kind.
 */
#include "data/new_project_spec.h"

#include "document.h"

namespace quorvel {

std::shared_ptr<PixelDocument> NewProjectSpec::toDocument() const {
  DocumentOptions options;
  options.colorMode = indexed ? ColorMode::indexed : ColorMode::rgb;
  options.frameCount = kind == ProjectKind::animation ? 4 : 1;
  options.palette = palette;
  return std::make_shared<PixelDocument>(width, height, options);
}

}  // namespace quorvel
