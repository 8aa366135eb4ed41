#pragma once
// What the desktop shell and its menu bar ask of the editor screen the window shows. The editor screen
// implements it; the shell finds the shown one through the MenuEditorHolder.

#include <memory>

#include <QString>

#include "app/src/commands/editor_command.h"

namespace quorvel {

class PixelDocument;

class MenuEditor {
 public:
  virtual ~MenuEditor() = default;

  // Carries out the command; does nothing while the editor has no controller.
  virtual void run(EditorCommand command) = 0;
  // Goes to route after any pending save of the editor is written and the project list refreshed; the
  // route is not taken when the editor is no longer shown by then.
  virtual void leave(const QString& route) = 0;
  // The live document and its name, for saving a copy as a project file; null before a controller is
  // attached.
  virtual std::shared_ptr<PixelDocument> document() const = 0;
  virtual QString documentName() const = 0;

 protected:
  MenuEditor() = default;
  MenuEditor(const MenuEditor&) = default;
  MenuEditor& operator=(const MenuEditor&) = default;
};

}  // namespace quorvel
