#pragma once
// How a tool screen reaches the document being edited: the application's editor session, read once,
// and its live controller, taken on first use and kept for the screen's life. With no document open the
// screen gets its own demo document, which the session then keeps as its live controller. backToEditor
// returns to the editor page last shown (with the project's id when the document is a project).
// A screen holds one as a member; a screen that changes the document also offers its undo to the
// window's menus.

#include <memory>

#include <QPointer>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/demo_doc.h"

namespace quorvel {

class EditorSession;
class ProviderContainer;
class ToolPageMenus;

class EditorAccess {
 public:
  // The container must outlive the screen (it is the application's root object).
  EditorAccess(ProviderContainer& container, DemoDoc demoDoc);
  ~EditorAccess();

  // The session, read from the container on first use; a later replacement is not followed.
  EditorSession& session();
  // The controller, taken on first use: the session's live one whatever it edits, else the screen's demo
  // document attached as the live one. The same controller for the whole life of this object, unless the
  // session has deleted it (another document replaced it): then the session's present one, never a
  // dangling one.
  EditorController& editor();
  DemoDoc demoDoc() const { return demoDoc_; }

  // Replaces the current location by the editor's.
  void backToEditor();
  // While page is shown, the window's "Hoàn tác" and "Làm lại" act on this document (ToolPageMenus):
  // for a page that changes it. page is the screen holding this object.
  void offerUndo(QWidget& page);

 private:
  ProviderContainer& container_;
  DemoDoc demoDoc_;
  std::shared_ptr<EditorSession> session_;
  QPointer<EditorController> editor_;
  std::unique_ptr<ToolPageMenus> menus_;  // last: lets the window's menus go first
};

}  // namespace quorvel
