#include "app/src/desktop/menu_bar.h"

#include <exception>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>
#include <QToolButton>

#include "app/src/async/exception_boundary.h"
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

// The overflow button ("»") that Qt shows when the menus do not fit is dressed like a menu title, so it
// reads as one more title instead of a dark arrow on the dark bar.
QString menuBarStyleSheet() {
  return QStringLiteral(
             "QMenuBar { background-color: %1; color: %2; border-bottom: 1px solid %3; padding: 2px 4px; }"
             " QMenuBar::item { background-color: transparent; padding: 4px 10px; border-radius: 4px; }"
             " QMenuBar::item:selected { background-color: %4; color: %5; }"
             " QMenuBar QToolButton { background-color: transparent; color: %2; border: none; border-radius: 4px;"
             " padding: 0px; }"
             " QMenuBar QToolButton:hover, QMenuBar QToolButton:pressed { background-color: %4; color: %5; }"
             " QMenuBar QToolButton::menu-indicator { image: none; width: 0px; }")
      .arg(css(QvColors::popup), css(QvColors::text), css(QvColors::divider), css(QvColors::raised),
           css(QvColors::textStrong));
}

// Qt sizes the overflow button by the toolbar-extension metric, which is too narrow for a title's
// padding around "»".
class OverflowButtonStyle : public QProxyStyle {
 public:
  static constexpr int kWidth = 32;

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_ToolBarExtensionExtent) return kWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QString literalMenuText(QString label) { return label.replace(QLatin1Char('&'), QLatin1String("&&")); }

DesktopMenuBar::DesktopMenuBar(std::shared_ptr<MenuEditorHolder> holder, MenuShellCommands& shell, QWidget* parent)
    : QMenuBar(parent), holder_(std::move(holder)), shell_(shell) {
  setObjectName(QStringLiteral("desktop-menu-bar"));
  setStyleSheet(menuBarStyleSheet());
  dressOverflowButton();
  build(desktopMenus(menuActions()));
  sync();
  connect(holder_.get(), &MenuEditorHolder::changed, this, &DesktopMenuBar::sync);
}

DesktopMenuBar::~DesktopMenuBar() = default;

DesktopMenuActions DesktopMenuBar::menuActions() const {
  DesktopMenuActions actions;
  actions.hasEditor = holder_->hasEditor();
  actions.runs = [holder = holder_](EditorCommand command) {
    MenuEditor* editor = holder->editor();
    return editor && editor->runs(command);
  };
  // Taken at the time of the call: another editor may be shown since the menu was synced.
  actions.run = [holder = holder_](EditorCommand command) {
    if (MenuEditor* editor = holder->editor()) editor->run(command);
  };
  actions.go = [this](const QString& route) { shell_.go(route); };
  actions.openQvl = [this] { shell_.openQvl(); };
  actions.saveQvlAs = [this] { shell_.saveQvlAs(); };
  actions.quit = [this] { shell_.quit(); };
  return actions;
}

QToolButton* DesktopMenuBar::overflowButton() const {
  return findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
}

void DesktopMenuBar::dressOverflowButton() {
  QToolButton* button = overflowButton();
  if (!button) return;  // a Qt without the button: its own is left as it is
  // Owned by the menu bar, whose button child was created earlier and so is deleted first.
  auto* style = new OverflowButtonStyle;
  style->setParent(this);
  button->setStyle(style);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(QStringLiteral("»"));
  button->setToolTip(QStringLiteral("Các menu khác"));
  button->setAccessibleName(QStringLiteral("Các menu khác"));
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
  } catch (const std::exception&) {
    shell_.showNotice(QStringLiteral("Không thực hiện được: ") + failureText(std::current_exception()));
  } catch (...) {
    shell_.showNotice(QStringLiteral("Không thực hiện được lệnh"));
  }
}

}  // namespace quorvel
