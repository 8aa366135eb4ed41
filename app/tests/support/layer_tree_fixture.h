#pragma once
// Builds layer trees for controller tests: a document with named leaves, groups made around existing
// nodes, lookups by name, and the tree written as text so a whole arrangement is one expectation.

#include <memory>
#include <string>
#include <vector>

#include "core/src/model/document.h"

namespace quorvel::test {

// Leaves bottom first.
inline PixelDocumentPtr layerDocument(std::vector<std::string> names, int width = 8, int height = 8,
                                      int frameCount = 1) {
  return std::make_shared<PixelDocument>(width, height,
                                         DocumentOptions{.frameCount = frameCount, .layerNames = std::move(names)});
}

inline LayerNodePtr nodeNamed(const PixelDocument& doc, const std::string& name) {
  for (const LayerNodePtr& node : doc.root()->descendantList()) {
    if (node->name == name) return node;
  }
  return nullptr;
}

inline LayerGroupPtr groupNamed(const PixelDocument& doc, const std::string& name) {
  return std::dynamic_pointer_cast<LayerGroup>(nodeNamed(doc, name));
}

// A new group in the nodes' parent at the place of the first node, holding the nodes in the given order.
inline LayerGroupPtr wrap(PixelDocument& doc, const std::string& name, const std::vector<std::string>& members) {
  const LayerNodePtr first = nodeNamed(doc, members.front());
  const LayerGroupPtr parent = doc.parentOf(first);
  int at = 0;
  while (parent->children[static_cast<std::size_t>(at)] != first) ++at;
  LayerGroupPtr group = doc.addGroup(name, at, parent);
  for (std::size_t i = 0; i < members.size(); ++i) doc.moveNode(nodeNamed(doc, members[i]), group, static_cast<int>(i));
  return group;
}

// The tree as text, bottom first: "A G[B C] D"; a collapsed group is written the same.
inline std::string treeText(const LayerGroup& group) {
  std::string out;
  for (const LayerNodePtr& child : group.children) {
    if (!out.empty()) out += ' ';
    out += child->name;
    if (child->isGroup()) out += "[" + treeText(static_cast<const LayerGroup&>(*child)) + "]";
  }
  return out;
}

inline std::string treeText(const PixelDocument& doc) { return treeText(*doc.root()); }

}  // namespace quorvel::test
