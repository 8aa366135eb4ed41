#include "design/src/widgets/qv_disabled_look.h"

#include <QGraphicsOpacityEffect>

#include "design/src/widgets/qv_tap_area.h"

namespace {

// Names the effect this look puts on a content, so that it takes away only its own.
const char* const kEffectName = "qv-disabled-look";

void apply(QvTapArea* area) {
  QWidget* content = area->content();
  if (!content) return;
  QGraphicsEffect* current = content->graphicsEffect();
  const bool ours = current && current->objectName() == QLatin1String(kEffectName);
  if (current && !ours) return;
  const bool dim = !area->isTapEnabled();
  if (dim == ours) return;
  if (!dim) {
    content->setGraphicsEffect(nullptr);  // deletes the effect
    return;
  }
  auto* effect = new QGraphicsOpacityEffect(content);
  effect->setObjectName(QLatin1String(kEffectName));
  effect->setOpacity(QvDisabledLook::kOpacity);
  content->setGraphicsEffect(effect);
}

}  // namespace

void QvDisabledLook::follow(QvTapArea* area) {
  apply(area);
  // The interaction carries whether the area has an action, and changes whenever that does.
  QObject::connect(area, &QvTapArea::interactionChanged, area, [area] { apply(area); });
}
