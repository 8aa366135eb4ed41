/*
 * Shows a status as a coloured dot beside a label. setStatus is the one place that changes what
 * the row shows: it stores the status and updates the dot, text, minimum width and accessible name
 * together, so they agree.
 */
#include "app/src/editor/panels/top_bar/save_status_row.h"

#include <QFontMetrics>
#include <QHBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_dot.h"
#include "design/src/widgets/qv_elided_line.h"

namespace quorvel {

QColor SaveStatusRow::dotColorOf(SaveStatus status) {
  switch (status) {
    case SaveStatus::demo:
    case SaveStatus::dirty:
      return QColor::fromRgba(QvColors::warning);
    case SaveStatus::saved:
      return QColor::fromRgba(QvColors::success);
    case SaveStatus::saving:
      return QColor::fromRgba(QvColors::accent);
    case SaveStatus::error:
      return QColor::fromRgba(QvColors::error);
  }
  // Reached for a value that no case names, which then gets the same colour as unsaved changes.
  return QColor::fromRgba(QvColors::warning);
}

SaveStatusRow::SaveStatusRow(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  // Created without a parent; adding it to the layout makes this row its parent, which then
  // deletes it.
  dot_ = new QvDot();
  label_ = new QvElidedLine(QString(), QvType::caption().withColor(QColor(QvColors::textMuted)), this);
  label_->setObjectName(QStringLiteral("save-status"));
  row->addWidget(dot_, 0, Qt::AlignVCenter);
  row->addWidget(label_, 0, Qt::AlignVCenter);
  // The row keeps to its hinted width, so spare room in a bar goes to other items.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  status_ = SaveStatus::saved;  // differs, so the first setStatus fills the row
  setStatus(SaveStatus::demo);
}

void SaveStatusRow::setStatus(SaveStatus status) {
  // An empty label means nothing is shown yet, so even an equal status goes through then.
  if (status == status_ && !label_->text().isEmpty()) return;
  status_ = status;
  const QString label = SaveStatuses::label(status);
  dot_->setColor(dotColorOf(status));
  label_->setText(label);
  // As wide as the label: the row never cuts the status.
  label_->setMinimumWidth(QFontMetrics(QvType::caption().font()).horizontalAdvance(label) + 2);
  setAccessibleName(label);
}

QString SaveStatusRow::text() const { return label_->text(); }

QColor SaveStatusRow::dotColor() const { return dotColorOf(status_); }

}  // namespace quorvel
