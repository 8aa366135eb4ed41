#pragma once
// What the desktop shell and its menu bar ask of the editor page the window shows: the editor screen,
// which takes every editor command, or a tool page that changes the live document, which takes undo and
// redo. The shell finds the shown one through the MenuEditorHolder.

#include <memory>

#include <QString>

#include "app/src/commands/editor_command.h"

namespace quorvel {

class PixelDocument;

class MenuEditor {
 public:
  virtual ~MenuEditor() = default;

  // Whether run carries out the command: the menu items of the others stay disabled, and so do the two
  // saves of the file menu unless it takes EditorCommand::save.
  virtual bool runs(EditorCommand command) const = 0;
  // Carries out the command; does nothing while the editor has no controller.
  virtual void run(EditorCommand command) = 0;
  // Goes to route after any pending save of the editor is written and the project list refreshed; the
  // route is not taken when the editor is no longer shown by then.
  virtual void leave(const QString& route) = 0;
  // The live document and its name, for saving a copy as a project file; null before a controller is
  // attached, and on a page that does not take EditorCommand::save.
  virtual std::shared_ptr<PixelDocument> document() const = 0;
  virtual QString documentName() const = 0;

 protected:
  MenuEditor() = default;
  MenuEditor(const MenuEditor&) = default;
  MenuEditor& operator=(const MenuEditor&) = default;
};

}  // namespace quorvel
