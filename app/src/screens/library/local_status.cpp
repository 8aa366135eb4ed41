/*
 * Lays out the local-status note in one of two forms fixed at construction: the bare dot, or the
 * dot with its text in an inset row.
 */
#include "app/src/screens/library/local_status.h"

#include <QHBoxLayout>

#include "app/src/screens/library/status_dot.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {
constexpr int kInset = 12;
constexpr int kGap = 8;
}  // namespace

LocalStatus::LocalStatus(bool compact, QWidget* parent) : QWidget(parent), compact_(compact) {
  auto* row = new QHBoxLayout(this);
  row->setSpacing(kGap);
  auto* dot = new StatusDot(QColor::fromRgba(QvColors::success), this);
  // With no visible words, the tooltip and the accessible name carry the text; the early return
  // skips the text widget and the insets.
  if (compact_) {
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(dot, 0, Qt::AlignCenter);
    dot->setToolTip(kText);
    setToolTip(kText);
    setAccessibleName(kText);
    return;
  }
  row->setContentsMargins(kInset, kInset, kInset, kInset);
  row->addWidget(dot, 0, Qt::AlignVCenter);
  row->addWidget(new QvStyledText(kText, QvType::caption(), this), 1);
}

}  // namespace quorvel
