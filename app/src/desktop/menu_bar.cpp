#include "app/src/desktop/menu_bar.h"

#include <exception>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/src/desktop/menu_shell_commands.h"
#include "design/src/qv_colors.h"
#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/commands/menu_editor_holder.h"

namespace quorvel {
namespace {

QKeySequence sequenceOf(const MenuShortcut& shortcut) {
  // Qt's Control modifier is the Command key on macOS.
  Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
  if (shortcut.shift) modifiers |= Qt::ShiftModifier;
  return QKeySequence(QKeyCombination(modifiers, shortcut.key));
}

QString css(QRgb color) { return QColor(color).name(QColor::HexRgb).toUpper(); }

QString menuBarStyleSheet() {
  return QStringLiteral(
             "QMenuBar { background-color: %1; color: %2; border-bottom: 1px solid %3; padding: 2px 4px; }"
             " QMenuBar::item { background-color: transparent; padding: 4px 10px; border-radius: 4px; }"
             " QMenuBar::item:selected { background-color: %4; color: %5; }")
      .arg(css(QvColors::popup), css(QvColors::text), css(QvColors::divider), css(QvColors::raised),
           css(QvColors::textStrong));
}

}  // namespace

QString literalMenuText(QString label) { return label.replace(QLatin1Char('&'), QLatin1String("&&")); }

DesktopMenuBar::DesktopMenuBar(std::shared_ptr<MenuEditorHolder> holder, MenuShellCommands& shell, QWidget* parent)
    : QMenuBar(parent), holder_(std::move(holder)), shell_(shell) {
  setObjectName(QStringLiteral("desktop-menu-bar"));
  setStyleSheet(menuBarStyleSheet());
  build(desktopMenus(menuActions()));
  sync();
  connect(holder_.get(), &MenuEditorHolder::changed, this, &DesktopMenuBar::sync);
}

DesktopMenuBar::~DesktopMenuBar() = default;

DesktopMenuActions DesktopMenuBar::menuActions() const {
  DesktopMenuActions actions;
  actions.hasEditor = holder_->hasEditor();
  // Taken at the time of the call: the focus may have left the editor since the menu was synced.
  actions.run = [holder = holder_](EditorCommand command) {
    if (MenuEditor* editor = holder->editor()) editor->run(command);
  };
  actions.go = [this](const QString& route) { shell_.go(route); };
  actions.openQvl = [this] { shell_.openQvl(); };
  actions.saveQvlAs = [this] { shell_.saveQvlAs(); };
  actions.quit = [this] { shell_.quit(); };
  return actions;
}

void DesktopMenuBar::build(const std::vector<DesktopMenu>& menus) {
  for (const DesktopMenu& model : menus) {
    QMenu* menu = addMenu(literalMenuText(model.title));
    bool first = true;
    for (const auto& group : model.groups) {
      bool separated = first;
      for (const DesktopMenuItem& item : group) {
        // The platform's own items (macOS) are supplied by Qt's native application menu itself.
        if (item.platformItem) continue;
        if (!separated) {
          menu->addSeparator();
          separated = true;
        }
        QAction* action = menu->addAction(literalMenuText(item.label));
        if (item.shortcut) action->setShortcut(sequenceOf(*item.shortcut));
        const std::size_t index = items_.size();
        connect(action, &QAction::triggered, this, [this, index] { trigger(index); });
        items_.push_back({action, {}});
        first = false;
      }
    }
  }
}

void DesktopMenuBar::sync() {
  std::size_t index = 0;
  for (const DesktopMenu& model : desktopMenus(menuActions())) {
    for (const auto& group : model.groups) {
      for (const DesktopMenuItem& item : group) {
        if (item.platformItem) continue;
        Item& slot = items_.at(index++);
        slot.handler = item.action;
        slot.action->setEnabled(static_cast<bool>(item.action));
      }
    }
  }
}

void DesktopMenuBar::trigger(std::size_t index) {
  const std::function<void()> handler = items_.at(index).handler;
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    shell_.showNotice(QStringLiteral("Không thực hiện được: ") + QString::fromUtf8(error.what()));
  } catch (...) {
    shell_.showNotice(QStringLiteral("Không thực hiện được lệnh"));
  }
}

}  // namespace quorvel
