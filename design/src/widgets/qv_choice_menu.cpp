#include "design/src/widgets/qv_choice_menu.h"

#include <memory>

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "design/src/qv_colors.h"

QMenu* QvChoiceMenu::open(QWidget* parent, QObject* receiver, const std::vector<QvMenuChoice>& choices, QPoint globalPos,
                          std::function<void(std::optional<int>)> answer) {
  auto* menu = new QMenu(parent);
  // The theme styles every menu as it is polished; these menus sit on the raised surface instead.
  menu->ensurePolished();
  menu->setStyleSheet(menu->styleSheet() + QStringLiteral(" QMenu { background-color: %1; }")
                                               .arg(QColor(QvColors::raised).name(QColor::HexRgb)));
  for (const QvMenuChoice& choice : choices) menu->addAction(choice.label)->setData(choice.value);

  // QMenu hides itself before it announces the chosen action, so the choice is read one turn of the
  // event loop after the menu has started to close.
  auto chosen = std::make_shared<std::optional<int>>();
  QObject::connect(menu, &QMenu::triggered, menu, [chosen](QAction* action) { *chosen = action->data().toInt(); });
  QPointer<QObject> target(receiver);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, target, chosen, answer = std::move(answer)] {
    // Not every way of closing a popup closes it as a window: the menu goes here, once it has
    // announced its choice.
    menu->deleteLater();
    if (!target) return;
    QTimer::singleShot(0, target.data(), [target, chosen, answer] {
      if (target) answer(*chosen);
    });
  });
  menu->popup(globalPos);
  return menu;
}
