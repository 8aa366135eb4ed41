/*
 * Lays out a tilt gauge beside label-and-value rows and a pressure bar, and refills them from the
 * notifier's current value. The change signal only triggers sync, which fetches the sample itself,
 * so the constructor can use the same function for the first fill. Texts come from label
 * functions, while the bar and the gauge take the sample's numbers.
 */
#include "app/src/editor/panels/pen/pen_readout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_actions.h"
#include "app/src/editor/panels/pen/tilt_gauge.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// A label in the caption style at the left and its value, monospaced, at the right; the key goes on
// the value.
QvStyledText* addValueRow(QVBoxLayout* column, const QString& label, const QString& key) {
  // Made without a parent: addLayout below hands the row to the column, and the labels get their
  // parent widget once that column is part of a widget's layout.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  auto* name = new QvStyledText(label, QvType::caption().withColor(QColor(QvColors::textMuted)));
  auto* value = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textStrong)));
  value->setObjectName(key);
  value->setAlignment(Qt::AlignRight);
  row->addWidget(name, 0, Qt::AlignVCenter);
  // Takes the spare width, so the value stays at the right edge whatever the length of its text.
  row->addStretch(1);
  row->addWidget(value, 0, Qt::AlignVCenter);
  column->addLayout(row);
  return value;
}

}  // namespace

PenReadout::PenReadout(PenSampleNotifier& samples, QWidget* parent) : QWidget(parent), samples_(&samples) {
  setObjectName(QStringLiteral("pen-readout"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(new QvSectionLabel(QStringLiteral("Bút đang dùng")));

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  gauge_ = new TiltGauge;
  row->addWidget(gauge_, 0, Qt::AlignVCenter);

  auto* readings = new QVBoxLayout;
  readings->setContentsMargins(0, 0, 0, 0);
  readings->setSpacing(4);
  pressure_ = addValueRow(readings, QStringLiteral("Áp lực"), QStringLiteral("pen-pressure"));
  pressureBar_ = new QvProgressBar(0.0);
  pressureBar_->setObjectName(QStringLiteral("pen-pressure-bar"));
  pressureBar_->setBarHeight(6);
  pressureBar_->setRadius(3);
  pressureBar_->setColor(QColor(QvColors::accent));
  pressureBar_->setTrackColor(QColor(QvColors::inset));
  pressureBar_->setSemanticLabel(QStringLiteral("Áp lực"));
  readings->addWidget(pressureBar_);
  tilt_ = addValueRow(readings, QStringLiteral("Nghiêng"), QStringLiteral("pen-tilt"));
  device_ = addValueRow(readings, QStringLiteral("Thiết bị"), QStringLiteral("pen-device"));
  // Stretch 1 against the gauge's 0 gives the readings all the width that is left.
  row->addLayout(readings, 1);
  column->addLayout(row);

  connect(&samples, &PenSampleNotifier::changed, this, [this] { sync(); });
  // Shows the notifier's present value without waiting for a change; this call counts too, so
  // syncs() is 1 after construction.
  sync();
}

void PenReadout::sync() {
  // The QPointer turns null when the notifier is destroyed; the last reading then stays on show
  // and the count stands still.
  if (!samples_) return;
  syncs_ += 1;
  const PenSample& sample = samples_->value();
  pressure_->setText(sample.pressureLabel());
  pressureBar_->setValue(sample.pressure);
  tilt_->setText(sample.tiltLabel());
  device_->setText(penDeviceLabel(sample.device));
  gauge_->setAngles(sample.tilt, sample.orientation);
}

}  // namespace quorvel
