/*
 * Shows a list of strings as muted monospaced text in a padded card, one label per string in a
 * column on the card's child widget.
 */
#include "app/src/screens/common/mono_note.h"

#include <QLayoutItem>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

MonoNote::MonoNote(const QStringList& lines, QWidget* parent)
    : PanelCard(new QWidget, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::inset), parent) {
  // The column has to exist before setLines runs, which finds it through child()->layout().
  auto* column = new QVBoxLayout(child());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setLines(lines);
}

void MonoNote::setLines(const QStringList& lines) {
  lines_ = lines;
  QLayout* column = child()->layout();
  // A layout item does not own its widget, so both are deleted, the widget first because it is
  // reached through the item. takeAt gives null once the column is empty, which ends the loop.
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QvTextStyle style = QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted));
  for (const QString& line : lines_) {
    auto* text = new QvStyledText(line, style);
    text->setContentsMargins(0, 2, 0, 2);
    column->addWidget(text);
  }
}

}  // namespace quorvel
