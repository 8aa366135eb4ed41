#pragma once
// The one way to change a document's layer tree: the guard holds every cel with its layer while leaves
// come, go or move, so the cel table and the tree never disagree.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/src/model/document.h"

namespace quorvel {

// Construct it before the tree's first change: it takes each leaf's column of cels. Change the tree, give
// every new leaf its column in columns() (replace a column to change a leaf's cels), then commit(), which
// rebuilds the cel table from the columns in the tree's new leaf order. A guard that ends without a
// successful commit (an exception in the edit or in commit itself, an early return) puts every group's
// children back as they were and restores the leaf indices, without allocating: the cel table was never
// touched, so the document is exactly as before the edit.
class StructureEdit {
 public:
  using Columns = PixelDocument::Columns;

  explicit StructureEdit(PixelDocument& document);
  ~StructureEdit();
  StructureEdit(const StructureEdit&) = delete;
  StructureEdit& operator=(const StructureEdit&) = delete;

  // Each leaf's cels, one per frame, keyed by the leaf.
  Columns& columns() { return columns_; }
  // New blank cels, one per frame: the column of a new empty leaf.
  std::vector<CelPtr> emptyColumn() const { return document_.emptyColumn(); }

  // Rebuilds the cel table from the columns. A leaf in the tree without a full column is a fault of the
  // edit: std::logic_error, and the guard then restores the tree as for any other failure.
  void commit();

 private:
  PixelDocument& document_;
  Columns columns_;
  // Every group of the tree before the edit (the root included) with its children then.
  std::vector<std::pair<LayerGroupPtr, std::vector<LayerNodePtr>>> children_;
  // The document's leaf indices before the edit, swapped back on failure.
  std::vector<LayerPtr> layers_;
  std::unordered_map<LayerNodePtr, LayerGroupPtr> parents_;
  std::unordered_map<LayerNodePtr, int> leafIndex_;
  bool committed_ = false;
};

}  // namespace quorvel
