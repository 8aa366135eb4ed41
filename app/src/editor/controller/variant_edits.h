#pragma once
// The document's palette-swap variants: named colour maps kept in its metadata, each added, changed or
// removed as one metadata step, and the pictures they give (a recoloured copy of the document, the
// recoloured first frame).

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/color_variant.h"
#include "core/src/model/document.h"

namespace quorvel {

class VariantEdits final : public EditorPart {
 public:
  explicit VariantEdits(EditorController& editor) : EditorPart(editor) {}

  // Appends a copy; answers the index it got.
  int addVariant(const ColorVariant& variant);
  // False for an index outside the variants or a variant equal to the one there.
  bool updateVariant(int index, const ColorVariant& variant);
  bool removeVariant(int index);
  // A separate deep copy of the document (links kept) with the variant's map applied to every buffer; an
  // index outside the variants gives the plain copy.
  PixelDocumentPtr variantDocument(int index) const;
  // The flattened first frame with the variant's map applied; below 0 (or past the end) unchanged.
  PixelBufferPtr variantComposite(int index) const;

 private:
  const ColorVariant* variantAt(int index) const;
};

}  // namespace quorvel
