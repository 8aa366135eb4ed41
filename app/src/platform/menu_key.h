#pragma once
// One keyboard command offered to the tablet host's menu.

#include <QString>
#include <QVariantMap>

#include "app/src/commands/editor_command.h"

namespace quorvel {

struct MenuKey {
  QString menu;   // title of the command's group
  QString title;  // the command's label
  EditorCommand command;
  QString input;  // one printable ASCII character (33 to 126), lower case
  bool cmd = false;
  bool shift = false;
  bool alt = false;

  // "c" for Command, "s" for Shift, "a" for Option, then the input: Command Shift Z is "csz".
  QString id() const;
  // The host's form: "menu", "title", "command" (its value name), "input", "cmd", "shift", "alt".
  QVariantMap toMap() const;
  // "MenuKey(save: cs)"
  QString toString() const;

  friend bool operator==(const MenuKey&, const MenuKey&) = default;
};

}  // namespace quorvel
