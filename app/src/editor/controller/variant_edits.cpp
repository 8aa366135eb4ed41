/*
 * Edits the document's list of colour variants and renders the document through one of them. Each
 * edit hands editMeta a closure that changes the list, while the recoloured document is made from
 * a snapshot. Variants are addressed by position, and one bounds check serves both the edits and
 * the renders.
 */
#include "app/src/editor/controller/variant_edits.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/indexed_colors.h"
#include "core/src/color/indexed.h"
#include "core/src/model/composite.h"

namespace quorvel {

// The pointer leads into the vector's own storage, so it is good only until the list next changes.
const ColorVariant* VariantEdits::variantAt(int index) const {
  const std::vector<ColorVariant>& variants = core().document->variants;
  if (index < 0 || index >= static_cast<int>(variants.size())) return nullptr;
  return &variants[static_cast<std::size_t>(index)];
}

int VariantEdits::addVariant(const ColorVariant& variant) {
  std::vector<ColorVariant>& variants = core().document->variants;
  // Read before the append, the old size is the new entry's index: with three variants it is 3.
  const int index = static_cast<int>(variants.size());
  core().editMeta(QStringLiteral("Thêm biến thể"), [&] { variants.push_back(variant.copy()); });
  return index;
}

bool VariantEdits::updateVariant(int index, const ColorVariant& variant) {
  if (!variantAt(index)) return false;
  std::vector<ColorVariant>& variants = core().document->variants;
  return core().editMeta(QStringLiteral("Sửa biến thể"),
                         [&] { variants[static_cast<std::size_t>(index)] = variant.copy(); });
}

bool VariantEdits::removeVariant(int index) {
  if (!variantAt(index)) return false;
  std::vector<ColorVariant>& variants = core().document->variants;
  // Later variants move down by one: after removing 1 of 0 to 3, the old 2 and 3 are 1 and 2.
  return core().editMeta(QStringLiteral("Xoá biến thể"), [&] { variants.erase(variants.begin() + index); });
}

PixelDocumentPtr VariantEdits::variantDocument(int index) const {
  PixelDocumentPtr copy = core().document->snapshot();
  if (const ColorVariant* variant = variantAt(index)) IndexedColors::recolorAll(*copy, variant->map());
  return copy;
}

PixelBufferPtr VariantEdits::variantComposite(int index) const {
  PixelBufferPtr frame = Compositor::renderFrame(*core().document, 0);
  if (const ColorVariant* variant = variantAt(index)) replaceColors(*frame, variant->map());
  return frame;
}

}  // namespace quorvel
