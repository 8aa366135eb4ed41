#pragma once
// What the desktop menu bar asks of the desktop shell: navigation that lets an open editor save first,
// opening and saving project files through the file dialogs, the shell's notice, and quitting.

#include <QString>

namespace quorvel {

class MenuShellCommands {
 public:
  virtual ~MenuShellCommands() = default;

  // Goes to route; with an editor shown, after it has written its pending save.
  virtual void go(const QString& route) = 0;
  // Asks for a project file and imports it as a new project.
  virtual void openQvl() = 0;
  // Saves a copy of the shown editor's document as a project file.
  virtual void saveQvlAs() = 0;
  // Shows a short notice at the bottom of the window.
  virtual void showNotice(const QString& text) = 0;
  // Closes the window through the same close event as its close button, so whatever closing the window
  // does (ending the application, letting an editor write its pending save) happens for Quit too.
  virtual void quit() = 0;

 protected:
  MenuShellCommands() = default;
  MenuShellCommands(const MenuShellCommands&) = default;
  MenuShellCommands& operator=(const MenuShellCommands&) = default;
};

}  // namespace quorvel
