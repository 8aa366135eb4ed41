#include "core/src/edit/canvas_transform.h"

#include <map>
#include <string>
#include <tuple>

#include "core/src/base/errors.h"
#include "core/src/edit/transform.h"
#include "core/src/model/document.h"

namespace quorvel {

void transformCanvas(PixelDocument& document, int newWidth, int newHeight) {
  PixelDocument::checkSize(newWidth, newHeight);
  const int width = document.width;
  const int height = document.height;
  // Any other size would leave cels that no longer match the canvas, and a project that cannot be
  // read back.
  if (newWidth != width || newHeight != height) {
    throw ArgumentError("Canvas transform must keep the canvas size " + std::to_string(width) + "x" +
                        std::to_string(height) + ", not " + std::to_string(newWidth) + "x" +
                        std::to_string(newHeight));
  }
  // Cels that share both buffer and offset share the mirrored result, so links survive.
  std::map<std::tuple<PixelBufferPtr, int, int>, PixelBufferPtr> mirrored;
  CelTable table;
  table.reserve(document.cels.size());
  for (const CelRow& row : document.cels) {
    CelRow out;
    out.reserve(row.size());
    for (const CelPtr& c : row) {
      PixelBufferPtr& result = mirrored[{c->buffer(), c->dx(), c->dy()}];
      if (!result) {
        if (c->dx() == 0 && c->dy() == 0) {
          result = Transforms::flipHorizontal(*c->buffer());
        } else {
          PixelBuffer placed(width, height);
          placed.blit(*c->buffer(), c->dx(), c->dy());
          result = Transforms::flipHorizontal(placed);
        }
      }
      out.push_back(std::make_shared<const Cel>(result));
    }
    table.push_back(std::move(out));
  }
  document.cels = std::move(table);
}

}  // namespace quorvel
