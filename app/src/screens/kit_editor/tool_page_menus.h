#pragma once
// The window's editor menus on a tool page that changes the live document: while the page is shown,
// "Hoàn tác" and "Làm lại" (and their chords) undo and redo that document as they do in the editor. The
// page takes no other editor command (the rest of the menus stay disabled) and offers no copy to save;
// the window's navigation goes straight to its route, the document's saves having brought the project
// list up to date already.

#include <QString>

#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/commands/menu_hold.h"

class QWidget;

namespace quorvel {

class EditorAccess;
class ProviderContainer;

class ToolPageMenus final : public MenuEditor {
 public:
  // page, container and access must outlive this object (it is a member of access).
  ToolPageMenus(QWidget& page, ProviderContainer& container, EditorAccess& access);

  bool runs(EditorCommand command) const override;
  void run(EditorCommand command) override;
  void leave(const QString& route) override;
  std::shared_ptr<PixelDocument> document() const override { return nullptr; }
  QString documentName() const override { return {}; }

 private:
  ProviderContainer& container_;
  EditorAccess& access_;
  MenuHold hold_;  // last: lets the holder go before the rest of this object goes
};

}  // namespace quorvel
