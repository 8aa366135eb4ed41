/*
 * Builds the pill-shaped search box as a row of an icon and a stretching line editor, laid over a
 * background that paintEvent draws. The editor has no frame and a transparent base, so that pill
 * is the only box the user sees. Typed text travels from the editor's own signal through a lambda
 * to the callback held in onChanged_.
 */
#include "design/src/widgets/qv_search_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"

QvSearchField::QvSearchField(const QString& hint, const QString& fieldKey, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(44);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(10);
  auto* icon = new QvIcon(QvIcons::search(), 18);
  icon->setColor(QColor(QvColors::textMuted));
  row->addWidget(icon, 0, Qt::AlignVCenter);
  editor_ = new QLineEdit;
  editor_->setObjectName(fieldKey);
  editor_->setFrame(false);
  editor_->setPlaceholderText(hint);
  editor_->setAttribute(Qt::WA_TranslucentBackground);
  editor_->setFont(QvType::bodySmall().font());
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Text, QColor(QvColors::textStrong));
  palette.setColor(QPalette::PlaceholderText, QColor(QvColors::textMuted));
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Highlight, QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha));
  editor_->setPalette(palette);
  row->addWidget(editor_, 1, Qt::AlignVCenter);
  // textEdited fires for the user's edits only, so text set on the editor from code does not reach
  // onChanged_. The lambda looks the member up at each edit, so a callback set after construction
  // is found.
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) { callCopy(onChanged_, text); });
}

void QvSearchField::setOnChanged(std::function<void(const QString&)> onChanged) { onChanged_ = std::move(onChanged); }

void QvSearchField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPainting::roundedBox(painter, rect(), 9999, QColor(QvColors::inset), QColor(QvColors::border));
}
