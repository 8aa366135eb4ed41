/*
 * Lays out a heading with an optional note, and a caption over a segmented control; the children
 * are built in the constructors, except the note, which is made when a text is first given.
 */
#include "app/src/screens/asset_tools/asset_tool_blocks.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {
constexpr int kTitleGapBelow = 8;
constexpr int kCaptionGap = 6;
constexpr double kSegmentsHeight = 52;
}  // namespace

SectionTitle::SectionTitle(const QString& title, std::optional<QString> trailing, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, kTitleGapBelow);
  row->setSpacing(8);
  label_ = new QvSectionLabel(title);
  row->addWidget(label_, 1);
  // The layout must exist and hold the label by now, because setTrailing appends the note to it.
  setTrailing(std::move(trailing));
}

// The note is created once and later only hidden: a null text empties and hides it, and does
// nothing if there was no note yet. An empty string still counts as given and leaves the note
// visible.
void SectionTitle::setTrailing(std::optional<QString> trailing) {
  if (!trailing_ && trailing) {
    trailing_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
    static_cast<QHBoxLayout*>(layout())->addWidget(trailing_, 0, Qt::AlignVCenter);
  }
  if (!trailing_) return;
  trailing_->setText(trailing.value_or(QString()));
  trailing_->setVisible(trailing.has_value());
}

LabeledSegments::LabeledSegments(const QString& label, std::vector<QvSegment> segments, QVariant value,
                                 std::function<void(const QVariant&)> onChanged, bool mono, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kCaptionGap);
  column->addWidget(new QvStyledText(label, QvType::caption()));
  segmented_ = new QvSegmented(std::move(segments), std::move(value), kSegmentsHeight);
  segmented_->setMono(mono);
  // Attached after the start value is set, so building the control cannot report a change.
  segmented_->setOnChanged(std::move(onChanged));
  column->addWidget(segmented_);
}

void LabeledSegments::setValue(const QVariant& value) { segmented_->setValue(value); }

}  // namespace quorvel
