/*
 * Stacks text rows in a column inside a PanelCard and rebuilds all of them, title included,
 * whenever the lines are set.
 */
#include "app/src/screens/kit_panel/mono_note.h"

#include <QLayoutItem>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

MonoNote::MonoNote(const QStringList& lines, QWidget* parent)
    : PanelCard(new QWidget, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::inset), parent) {
  auto* column = new QVBoxLayout(child());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setLines(lines);
}

// The delegated constructor has already run setLines with no lines and no title, so a second call
// is needed once title_ is stored.
MonoNote::MonoNote(const QString& title, const QStringList& lines, QWidget* parent) : MonoNote(QStringList(), parent) {
  title_ = title;
  setLines(lines);
}

void MonoNote::setLines(const QStringList& lines) {
  lines_ = lines;
  QLayout* column = child()->layout();
  // Deleting a layout item does not delete its widget, so both are deleted here; takeAt returns
  // null once the column is empty, which ends the loop.
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto add = [column](const QString& line, QRgb color) {
    auto* text = new QvStyledText(line, QvType::mono12().withColor(QColor::fromRgba(color)));
    text->setContentsMargins(0, 2, 0, 2);
    column->addWidget(text);
  };
  if (title_) add(*title_, QvColors::textStrong);
  for (const QString& line : lines_) add(line, QvColors::textMuted);
}

}  // namespace quorvel
