#pragma once
// The desktop layout's own menu row, drawn inside the editor window (apart from the window's menu bar):
// the application name, the seven menus of DesktopRowMenus, a chip for the pen tablet that leads to the
// tablet settings, and the document's file name with its save state. Every item hands its action on to
// the editor: commands to the scope's run, routes and home to the layout's actions (which save first),
// layers to the controller. Which menu is open is held by its overlay; the row keeps no state.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/panels/desktop/desktop_row_menus.h"
#include "app/src/editor/common/editor_actions.h"
#include "app/src/platform/target_platform.h"

class QvElidedLine;
class QvOverflowMenu;

namespace quorvel {

class EditorController;

class DesktopMenuRow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 36;
  static inline const QString kTabletName = QStringLiteral("Wacom Intuos Pro M");

  // Must be built under an editor scope (parent given): the menus' titles come from its document. It
  // follows the nearest scope from then on (followScope).
  DesktopMenuRow(const EditorActions& actions, TargetPlatform platform, QWidget* parent);

  // Opens the menu of that title under its button (nothing for an unknown title); the menus are built
  // from the document as it is now. Returns the open menu.
  QvOverflowMenu* openMenu(const QString& title);
  // The menu opened last, while it is open.
  QvOverflowMenu* openedMenu() const;

  // "knight_idle.qvl — đang lưu…": the name, ".qvl — " and the save state's label in lower case. A demo
  // reads "bản minh hoạ — chưa lưu": it is never shown as saved.
  static QString fileStatus(const QString& name, SaveStatus status);
  // "macOS" on macOS, else "Windows Ink".
  static QString platformWord(TargetPlatform platform);

 private:
  // Reads the document's name and save state again.
  void sync(EditorController& controller);
  void choose(const RowMenuAction& action);

  EditorActions actions_;
  KeyNotation notation_;
  QvElidedLine* status_ = nullptr;
  QPointer<QvOverflowMenu> menu_;
};

}  // namespace quorvel
