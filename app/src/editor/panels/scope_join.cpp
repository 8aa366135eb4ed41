#include "app/src/editor/panels/scope_join.h"

#include <QWidget>

#include "app/src/editor/common/editor_builder.h"

namespace quorvel {

void joinScopeBelow(QWidget* root) {
  for (EditorBuilder* builder : root->findChildren<EditorBuilder*>()) builder->joinNearest();
}

}  // namespace quorvel
