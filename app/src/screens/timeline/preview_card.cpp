/*
 * Builds the card once and afterwards only refreshes it from each new state. setState pushes text,
 * scene, label, icon and mode into the existing widgets and keeps the state's actions. User input
 * runs the other way: a control calls the kept action, and the card changes only when the next
 * state arrives.
 */
#include "app/src/screens/timeline/preview_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kPadding = 16;
constexpr int kGap = 12;

// Each segment's value is the mode's enum number, the form the change callback casts back and
// setState selects by. The label is passed with its length because a string_view need not end in a
// null.
std::vector<QvSegment> modeSegments() {
  std::vector<QvSegment> out;
  for (const PlaybackMode mode : kPlaybackModes) {
    const std::string_view label = playbackModeLabel(mode);
    out.push_back({QVariant::fromValue(static_cast<int>(mode)),
                   QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())), {}});
  }
  return out;
}

}  // namespace

PreviewCard::PreviewCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-preview-card"));
  // The widgets are created without a parent; adding them to a layout installed on a widget gives
  // them one, and with it an owner.
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kGap);

  auto* header = new QHBoxLayout;
  header->setSpacing(kGap);
  header->addWidget(new QvStyledText(QStringLiteral("Xem trước"), QvType::titleSmall()));
  range_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  range_->setObjectName(QStringLiteral("timeline-range"));
  range_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Stretch 1 hands the range line the width the heading leaves over, so its right alignment
  // reaches the card's edge.
  header->addWidget(range_, 1);
  column->addLayout(header);

  preview_ = new OnionPreview;
  column->addWidget(preview_, 1);

  auto* transport = new QHBoxLayout;
  transport->setSpacing(8);
  previous_ = new QvIconButton(QvIcons::prev(), QStringLiteral("Khung trước"));
  previous_->setObjectName(QStringLiteral("timeline-prev"));
  play_ = new QvButton(QStringLiteral("Phát"), QvButtonVariant::primary, QvButtonSize::regular);
  play_->setObjectName(QStringLiteral("timeline-play"));
  play_->setIcon(QvIcons::play());
  next_ = new QvIconButton(QvIcons::next(), QStringLiteral("Khung sau"));
  next_->setObjectName(QStringLiteral("timeline-next"));
  transport->addStretch(1);
  transport->addWidget(previous_);
  transport->addWidget(play_);
  transport->addWidget(next_);
  transport->addStretch(1);
  column->addLayout(transport);

  // Starts on the segment with value 0 until the first setState selects the state's mode.
  modes_ = new QvSegmented(modeSegments(), QVariant::fromValue(0), 40);
  modes_->setObjectName(QStringLiteral("timeline-mode"));
  column->addWidget(modes_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new PanelCard(content, QMargins(kPadding, kPadding, kPadding, kPadding), QColor(QvColors::raised)));

  // The buttons call whatever actions the latest state brought.
  previous_->setOnPressed([this] { runAction(actions_.step, -1); });
  // The lambda reads actions_ at the time of the click, so setState can replace the actions
  // without connecting the buttons again.
  next_->setOnPressed([this] { runAction(actions_.step, +1); });
  play_->setOnPressed([this] { runAction(actions_.togglePlay); });
  modes_->setOnChanged([this](const QVariant& value) {
    runAction(actions_.setMode, static_cast<PlaybackMode>(value.toInt()));
  });
}

// Bounds are 0-based and shown 1-based, so {2, 5} reads "khung 3–6". The tag is joined on after
// the numbers are filled in, so a percent sign in it is never taken for a placeholder.
QString PreviewCard::rangeLabel(const std::optional<QString>& tag, PlayBounds bounds) {
  const QString frames = QStringLiteral(" · khung %1–%2").arg(bounds.start + 1).arg(bounds.end + 1);
  return (tag ? *tag : QStringLiteral("tất cả")) + frames;
}

QString PreviewCard::shownRange() const { return range_->text(); }

void PreviewCard::setState(const TimelineState& state) {
  actions_ = state.actions;
  // The range is the run actually played: a selected tag no run carries any more plays everything.
  const bool tagInForce = PlayRules::rangeOf(state.runs, state.selectedTag).has_value();
  // A stale tag is dropped from the label too, so the heading reads "tất cả" beside the bounds of
  // the whole document.
  range_->setText(rangeLabel(tagInForce ? state.selectedTag : std::nullopt, state.bounds));
  preview_->setScene(state.scene());
  // Label and icon follow the same flag and name what a press will do, not what is happening now.
  play_->setLabel(state.playing ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  play_->setIcon(state.playing ? QvIcons::pause() : QvIcons::play());
  modes_->setValue(QVariant::fromValue(static_cast<int>(state.mode)));
}

}  // namespace quorvel
