/*
 * Stacks a label and an optional child in a column without margins, which gives the panel its
 * height.
 */
#include "design/src/widgets/qv_panel.h"

#include <QVBoxLayout>
#include <cmath>

#include "design/src/widgets/qv_section_label.h"

QvPanel::QvPanel(const QString& title, QWidget* child, double gap, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  title_ = new QvSectionLabel(title);
  title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  column->addWidget(title_);
  // Rounded to whole pixels, and added even when there is no child.
  column->addSpacing(static_cast<int>(std::lround(gap)));
  if (child) column->addWidget(child);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}
