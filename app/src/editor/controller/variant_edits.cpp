#include "app/src/editor/controller/variant_edits.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/indexed_colors.h"
#include "core/src/color/indexed.h"
#include "core/src/render/composite.h"

namespace quorvel {

bool VariantEdits::editMeta(const QString& label, const std::function<void()>& edit) {
  EditorCore& c = core();
  c.mutate();
  const bool recorded = undoPart().history().editMeta(*c.document, label.toStdString(), edit);
  if (recorded) {
    c.revision += 1;
    saving().markDirty();
  }
  c.changed();
  return recorded;
}

const ColorVariant* VariantEdits::variantAt(int index) const {
  const std::vector<ColorVariant>& variants = core().document->variants;
  if (index < 0 || index >= static_cast<int>(variants.size())) return nullptr;
  return &variants[static_cast<std::size_t>(index)];
}

int VariantEdits::addVariant(const ColorVariant& variant) {
  std::vector<ColorVariant>& variants = core().document->variants;
  const int index = static_cast<int>(variants.size());
  editMeta(QStringLiteral("Thêm biến thể"), [&] { variants.push_back(variant.copy()); });
  return index;
}

bool VariantEdits::updateVariant(int index, const ColorVariant& variant) {
  if (!variantAt(index)) return false;
  std::vector<ColorVariant>& variants = core().document->variants;
  return editMeta(QStringLiteral("Sửa biến thể"),
                  [&] { variants[static_cast<std::size_t>(index)] = variant.copy(); });
}

bool VariantEdits::removeVariant(int index) {
  if (!variantAt(index)) return false;
  std::vector<ColorVariant>& variants = core().document->variants;
  return editMeta(QStringLiteral("Xoá biến thể"), [&] { variants.erase(variants.begin() + index); });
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
