/*
 * Shows the current frame's number, tag and duration with the onion skin settings, and offers to
 * duplicate or remove the frame. The constructor builds the controls once, and setState() fills
 * them from a TimelineState that the card also keeps. The controls' handlers read that kept copy
 * when they fire, so they use the values and actions of the latest setState(). The card doesn't
 * change the timeline itself: requests leave through the actions, and results are shown by the
 * next setState().
 */
#include "app/src/screens/timeline/frame_card.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/src/editor/controller/frame_timing.h"
#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/timeline/duration_entry.h"
#include "core/src/model/document.h"
#include "core/src/util/decimal.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tag.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

namespace {

constexpr int kPadding = 16;
constexpr int kStep = 10;
constexpr int kOpacityDivisions = 19;  // 0.05 apart from 0.05 to 1
constexpr int kMaxOnion = FrameTiming::kMaxOnionFrames;

// Runs from 0 to kMaxOnion inclusive, with 0 meaning no ghost frames on that side. The values are
// int variants, matching the ones setState() selects by and the toInt() in the change handlers.
std::vector<QvSegment> onionSegments() {
  std::vector<QvSegment> out;
  for (int n = 0; n <= kMaxOnion; ++n) out.push_back({QVariant::fromValue(n), QString::number(n), {}});
  return out;
}

// A caption above a control.
QWidget* captioned(const QString& caption, QWidget* control) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(new QvStyledText(caption, QvType::caption().withColor(QColor(QvColors::textMuted))));
  column->addWidget(control);
  return box;
}

// The width is set to the height of the button size, which makes it square. The spoken label is
// separate because a bare "+" or "−" wouldn't say what changes.
QvButton* squareButton(const QString& label, const QString& semantics, const QString& key) {
  auto* button = new QvButton(label, QvButtonVariant::secondary, QvButtonSize::regular);
  button->setButtonSemanticLabel(semantics);
  button->setObjectName(key);
  button->setFixedWidth(QvButtonMetrics::of(QvButtonSize::regular).height);
  return button;
}

}  // namespace

// "Xoá khung": outlined in the error red, muted while disabled.
class FrameCard::RemoveFace final : public QWidget {
 public:
  explicit RemoveFace(QvTapArea* area) : area_(area) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(QvButtonMetrics::of(QvButtonSize::regular).height);
  }
  // A width of 0 makes no claim of its own; the expanding policy and equal stretch let the row
  // share its room with the duplicate button.
  QSize sizeHint() const override { return {0, QvButtonMetrics::of(QvButtonSize::regular).height}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The enabled state is read at paint time, so whoever sets or clears the tap action must also
    // ask this face to repaint, as setState() does.
    const bool enabled = area_->isTapEnabled();
    const QColor line(enabled ? QvColors::error : QvColors::textDisabled);
    const QColor fill = area_->interaction().pressed ? QvColors::withAlpha(QvColors::error, QvColors::badgeFillAlpha)
                                                     : QColor(Qt::transparent);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QvPainting::roundedBox(painter, box, QvButtonMetrics::of(QvButtonSize::regular).radius, fill, line);
    QvText::draw(painter, rect(), QStringLiteral("Xoá khung"), QvType::button(), line,
                 QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  QvTapArea* area_;
};

FrameCard::FrameCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-frame-card"));
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(12);

  auto* header = new QHBoxLayout;
  heading_ = new QvStyledText(QString(), QvType::titleSmall());
  heading_->setObjectName(QStringLiteral("timeline-frame-heading"));
  chip_ = new QvTag(QString());
  chip_->setObjectName(QStringLiteral("timeline-frame-tag"));
  header->addWidget(heading_);
  header->addStretch(1);
  header->addWidget(chip_);
  column->addLayout(header);

  column->addWidget(new QvSectionLabel(QStringLiteral("Thời lượng khung")));
  auto* durationRow = new QHBoxLayout;
  durationRow->setSpacing(8);
  less_ = squareButton(QStringLiteral("−"), QStringLiteral("Giảm 10 ms"), QStringLiteral("duration-less"));
  more_ = squareButton(QStringLiteral("+"), QStringLiteral("Tăng 10 ms"), QStringLiteral("duration-more"));
  duration_ = new QvTextField;
  duration_->setFieldKey(QStringLiteral("duration-field"));
  duration_->setMono(true);
  duration_->editor()->setAlignment(Qt::AlignCenter);
  // The pattern keeps out everything but digits yet allows an empty field and any length, so the
  // text still has to be parsed when it is submitted.
  duration_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  duration_->setOnSubmitted([this](const QString&) { submitDuration(); });
  durationRow->addWidget(less_);
  durationRow->addWidget(duration_, 1);
  durationRow->addWidget(
      new QvStyledText(QStringLiteral("ms"), QvType::mono13().withColor(QColor(QvColors::textMuted))));
  durationRow->addWidget(more_);
  column->addLayout(durationRow);

  fps_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  fps_->setObjectName(QStringLiteral("timeline-fps"));
  column->addWidget(fps_);

  column->addWidget(new QvSectionLabel(QStringLiteral("Onion skin")));
  before_ = new QvSegmented(onionSegments(), QVariant::fromValue(0), 40);
  before_->setObjectName(QStringLiteral("onion-before"));
  after_ = new QvSegmented(onionSegments(), QVariant::fromValue(0), 40);
  after_->setObjectName(QStringLiteral("onion-after"));
  onionRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
  onionRow_->setSpacing(12);
  onionRow_->addWidget(captioned(QStringLiteral("Khung trước"), before_), 1);
  onionRow_->addWidget(captioned(QStringLiteral("Khung sau"), after_), 1);
  column->addLayout(onionRow_);
  // The ends of the range come from FrameTiming, and the number of divisions has to suit them: (1
  // − 0.05) / 19 gives steps of 0.05. Changing either limit means changing the divisions too.
  opacity_ = new QvSlider(QStringLiteral("Độ mờ bóng"), 1.0, FrameTiming::kMinOnionOpacity,
                          FrameTiming::kMaxOnionOpacity, kOpacityDivisions, &FrameCard::opacityText);
  opacity_->setObjectName(QStringLiteral("onion-opacity"));
  column->addWidget(opacity_);
  // Takes up the spare height, so the two buttons stay at the bottom of a tall card.
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  duplicate_ = new QvButton(QStringLiteral("Nhân bản khung"), QvButtonVariant::secondary, QvButtonSize::regular);
  duplicate_->setObjectName(QStringLiteral("timeline-duplicate"));
  duplicate_->setExpand(true);
  remove_ = new QvTapArea;
  remove_->setObjectName(QStringLiteral("timeline-remove"));
  remove_->setSemanticLabel(QStringLiteral("Xoá khung"));
  removeFace_ = new RemoveFace(remove_);
  remove_->setContent(removeFace_);
  remove_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Hover and press change on the tap area, not on the face, so the face has to be told to redraw
  // its pressed fill.
  connect(remove_, &QvTapArea::interactionChanged, removeFace_, [this] { removeFace_->update(); });
  buttons->addWidget(duplicate_, 1);
  buttons->addWidget(remove_, 1);
  column->addLayout(buttons);

  auto* scroll = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  // Must come after setWidget(), because a QScrollArea turns the background fill of its widget on
  // there, and that would hide the card's raised colour.
  content->setAutoFillBackground(false);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new PanelCard(scroll, QMargins(), QColor(QvColors::raised)));

  // Steps from the frame's stored duration, not from text typed but not yet submitted: at 100 ms a
  // press asks for 90 whatever the field says. The result isn't limited here, so at 10 ms it asks
  // for 0 and relies on the controller's clamp.
  less_->setOnPressed([this] { runAction(state_.actions.setDuration, state_.durations[state_.current] - kStep); });
  more_->setOnPressed([this] { runAction(state_.actions.setDuration, state_.durations[state_.current] + kStep); });
  before_->setOnChanged([this](const QVariant& v) { runAction(state_.actions.setOnionBefore, v.toInt()); });
  after_->setOnChanged([this](const QVariant& v) { runAction(state_.actions.setOnionAfter, v.toInt()); });
  opacity_->setOnChanged([this](double v) { runAction(state_.actions.setOnionOpacity, v); });
}

QString FrameCard::fpsLine(double fps) {
  return QStringLiteral("≈ ") + QString::fromStdString(fixedDecimal(fps, 1)) + QStringLiteral(" fps trong toàn bộ");
}

// Rounds instead of truncating, since products like 0.29 × 100 come out slightly below the whole
// number and would show 28%.
QString FrameCard::opacityText(double opacity) {
  return QString::number(std::lround(opacity * 100)) + QLatin1Char('%');
}

bool FrameCard::onionSideBySide() const { return onionRow_->direction() == QBoxLayout::LeftToRight; }

// Only the direction of the row is switched; the captions and controls stay the same widgets and
// keep their values. onionSideBySide() reads the direction back, so no separate flag can disagree
// with it.
void FrameCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  onionRow_->setDirection(width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void FrameCard::submitDuration() {
  // Text that is no number an int holds (the empty text, an endless run of digits) changes nothing.
  const auto ms = DurationEntry::parse(duration_->editor()->text());
  // Refused text stays in the field until a later setState() writes the frame's duration over it.
  if (ms) runAction(state_.actions.setDuration, *ms);
}

// Expects at least one frame and a current index that is valid in both frameTags and durations, as
// they are read without a check. The state is stored first so that handlers fired from here on use
// the new values.
void FrameCard::setState(const TimelineState& state) {
  state_ = state;
  const int frames = state.frameCount();
  const int current = state.current;
  // The index counts from 0 and the heading from 1: current 0 of 4 frames reads "Khung 1 / 4".
  heading_->setText(QStringLiteral("Khung %1 / %2").arg(current + 1).arg(frames));
  const std::optional<QString>& tag = state.frameTags[static_cast<std::size_t>(current)];
  chip_->setText(tag.value_or(QString()));
  chip_->setVisible(tag.has_value());
  const QString duration = QString::number(state.durations[static_cast<std::size_t>(current)]);
  // QLineEdit::setText() moves the cursor to the end and drops the selection and undo history, so
  // equal text is left alone. Different text is replaced even in the middle of typing: an
  // unsubmitted "12" turns back into "100" for a frame of 100 ms.
  if (duration_->editor()->text() != duration) duration_->editor()->setText(duration);
  fps_->setText(fpsLine(state.averageFps));
  before_->setValue(QVariant::fromValue(state.onionBefore));
  after_->setValue(QVariant::fromValue(state.onionAfter));
  opacity_->setValue(state.onionOpacity);
  // An empty action takes the place of a separate enabled flag: no duplicate once the document has
  // kMaxFrames, and no removal of the last remaining frame.
  duplicate_->setOnPressed(frames < PixelDocument::kMaxFrames ? state.actions.duplicateFrame : nullptr);
  remove_->setOnTap(frames > 1 ? state.actions.removeFrame : nullptr);
  removeFace_->update();
}

}  // namespace quorvel
