#pragma once
// A stand-in for the editor screen as the shell and the menu bar see it: records what it is asked.

#include <memory>
#include <vector>

#include <QObject>
#include <QStringList>

#include "app/src/editor/commands/menu_editor.h"

namespace quorvel::test {

class FakeMenuEditor : public QObject, public MenuEditor {
 public:
  bool runs(EditorCommand) const override { return true; }
  void run(EditorCommand command) override { commands.push_back(command); }
  void leave(const QString& route) override { left.push_back(route); }
  std::shared_ptr<PixelDocument> document() const override { return nullptr; }
  QString documentName() const override { return QStringLiteral("Mèo"); }

  std::vector<EditorCommand> commands;
  QStringList left;
};

}  // namespace quorvel::test
