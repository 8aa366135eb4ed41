/*
 * Saves a document's groups, children and leaf indices on construction and puts them back on
 * destruction unless commit has finished.
 */
#include "core/src/model/structure_edit.h"

namespace quorvel {

StructureEdit::StructureEdit(PixelDocument& document)
    : document_(document),
      columns_(document.columns()),
      layers_(document.layers_),
      parents_(document.parents_),
      leafIndex_(document.leafIndex_) {
  children_.emplace_back(document.root_, document.root_->children.nodes());
  for (const LayerGroupPtr& group : document.groups()) children_.emplace_back(group, group->children.nodes());
}

StructureEdit::~StructureEdit() {
  if (committed_) return;
  // Moves and swaps only: a rollback during a failed allocation must not need memory.
  for (auto& [group, children] : children_) {
    if (group->children.nodes() != children) group->children.assign(std::move(children));
  }
  document_.layers_.swap(layers_);
  document_.parents_.swap(parents_);
  document_.leafIndex_.swap(leafIndex_);
}

void StructureEdit::commit() {
  document_.sync(columns_);
  // Set only after sync returns: if sync throws, the flag stays false and the destructor rolls the
  // tree back.
  committed_ = true;
}

}  // namespace quorvel
