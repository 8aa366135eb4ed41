#pragma once
// The desktop menu bar: the menus of desktopMenus as a QMenuBar. It is built once and brought up to date
// in place whenever the shown editor changes, so the editor items enable and disable without the menus
// being rebuilt. Item shortcuts are window shortcuts: a chord that an enabled item takes runs only that
// item, and the key press never reaches the editor's own bindings as well.

#include <functional>
#include <memory>
#include <vector>

#include <QMenuBar>

#include "app/src/desktop/menu_model.h"

class QToolButton;

namespace quorvel {

// The label as action or menu text that shows it literally: Qt reads "&" as the mark of a keyboard
// mnemonic ("Bút & bảng vẽ" would show as "Bút _bảng vẽ"), and no label of this menu bar is one.
QString literalMenuText(QString label);

class MenuEditorHolder;
class MenuShellCommands;

class DesktopMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  // shell must outlive the menu bar (the shell owns it).
  DesktopMenuBar(std::shared_ptr<MenuEditorHolder> holder, MenuShellCommands& shell, QWidget* parent = nullptr);
  ~DesktopMenuBar() override;

  // The actions record of the current state: run goes to the editor held at the time of the call.
  DesktopMenuActions menuActions() const;
  // The button that Qt shows at the right end when the menus do not fit the width; null if Qt has none.
  QToolButton* overflowButton() const;

 public slots:
  // Re-reads the shown editor: enables and rebinds every item in place.
  void sync();

 private:
  struct Item {
    QAction* action;
    std::function<void()> handler;
  };

  void dressOverflowButton();
  void build(const std::vector<DesktopMenu>& menus);
  void trigger(std::size_t index);

  std::shared_ptr<MenuEditorHolder> holder_;
  MenuShellCommands& shell_;
  std::vector<Item> items_;  // every labelled item, in menu order
};

}  // namespace quorvel
