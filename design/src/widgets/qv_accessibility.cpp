#include "design/src/widgets/qv_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_tap_area.h"

namespace {

// QAccessibleWidget is already an action interface; the press action activates the area.
class TapAreaAccessible : public QAccessibleWidget {
 public:
  explicit TapAreaAccessible(QvTapArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

  QvTapArea* area() const { return static_cast<QvTapArea*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const bool enabled = area()->isTapEnabled();
    state.disabled = !enabled;
    state.focusable = enabled;
    if (area()->selected()) {
      state.selectable = true;
      state.selected = *area()->selected();
    }
    if (area()->toggled()) {
      state.checkable = true;
      state.checked = *area()->toggled();
    }
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !area()->semanticLabel().isEmpty()) return area()->semanticLabel();
    return QAccessibleWidget::text(t);
  }

  // The one child is the content (the focus ring is decoration); a labelled area is announced
  // by its label alone, so its content is not exposed.
  QWidget* exposedContent() const {
    return area()->semanticLabel().isEmpty() ? area()->content() : nullptr;
  }
  int childCount() const override { return exposedContent() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    QWidget* content = exposedContent();
    return index == 0 && content ? QAccessible::queryAccessibleInterface(content) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    QWidget* content = exposedContent();
    return content && child && child->object() == content ? 0 : -1;
  }

  QStringList actionNames() const override {
    return area()->isTapEnabled() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) area()->activate();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class IconAccessible : public QAccessibleWidget {
 public:
  explicit IconAccessible(QvIcon* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Without a label the icon is decoration, hidden from accessibility.
    if (static_cast<QvIcon*>(widget())->semanticLabel().isEmpty()) state.invisible = true;
    return state;
  }
};

constexpr char kImageProperty[] = "qvAccessibleImage";

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // Asked for every class of the object's hierarchy: the mark wins whichever class asks first.
  if (object->property(kImageProperty).toBool()) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  if (className == QLatin1String("QvTapArea")) return new TapAreaAccessible(static_cast<QvTapArea*>(object));
  if (className == QLatin1String("QvIcon")) return new IconAccessible(static_cast<QvIcon*>(object));
  return nullptr;
}

}  // namespace

void QvAccessibility::markAsImage(QWidget* widget) {
  ensureInstalled();
  widget->setProperty(kImageProperty, true);
}

void QvAccessibility::ensureInstalled() {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}
