#pragma once
// The three tools of the selection screen, in rail order, each with its key letter, label and hint.

#include <array>

#include <QString>
#include <Qt>

namespace quorvel {

enum class SelectTool { rect, wand, move };

struct SelectToolInfo {
  SelectTool tool;
  Qt::Key key;
  QString letter;
  QString label;
  QString hint;
};

class SelectTools {
 public:
  SelectTools() = delete;

  static const std::array<SelectToolInfo, 3>& all();
  static const SelectToolInfo& of(SelectTool tool);
};

}  // namespace quorvel
