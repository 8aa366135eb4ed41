/*
 * Lays out one row of three parts: the left group with the back button and titles, a spacer, and
 * the actions. The constructor builds the widgets once, and setState then refills their texts and
 * switches the row between two sizing modes. Without a hinge the left group takes the free width;
 * with one it gets a fixed width, the spacer covers the hinge and the actions take the rest. Each
 * mode has to undo what the other set, since the same widgets serve both.
 */
#include "app/src/screens/kit_frame/tool_top_bar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kPaddingX = 16;
constexpr int kHingeMargin = 8;
// Fits in an int, so a width clamped to it can be cast without overflow.
constexpr int kLeftGroupLimit = 1'000'000'000;

// A vertical line 1 px wide and 30 px high, with 12 px on each side.
QWidget* separator() {
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(12, 0, 12, 0);
  auto* line = new QWidget;
  line->setFixedSize(1, 30);
  // A plain QWidget paints no background of its own without this, and the line is nothing but its
  // background.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(QvColors::border));
  line->setPalette(palette);
  row->addWidget(line);
  return holder;
}

}  // namespace

// The back button's look: the chevron and the label, on `raised` while hovered.
class ToolTopBar::BackContent : public QWidget {
 public:
  explicit BackContent(QvTapArea* area) : area_(area) {
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(4);
    auto* icon = new QvIcon(QvIcons::chevronLeft(), 18);
    icon->setColor(QColor::fromRgba(QvColors::text));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    label_ = new QvStyledText(QString(), QvType::bodySmall());
    row->addWidget(label_, 0, Qt::AlignVCenter);
    // Hovering is tracked by the tap area, not by this widget, so a repaint has to be asked for
    // whenever it changes.
    connect(area, &QvTapArea::interactionChanged, this, qOverload<>(&QWidget::update));
  }
  void setLabel(const QString& label) { label_->setText(label); }
  // The tap area centres its content at the size hint, which must carry the fixed height.
  QSize sizeHint() const override { return {QWidget::sizeHint().width(), minimumHeight()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!area_->interaction().hovered) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, rect(), 8, QColor::fromRgba(QvColors::raised));
  }

 private:
  QvTapArea* area_;
  QvStyledText* label_;
};

ToolTopBar::ToolTopBar(std::vector<QWidget*> actions, QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  row_ = new QHBoxLayout(this);
  // The bottom margin of 1 keeps the children off the divider line that paintEvent draws in the
  // last pixel row.
  row_->setContentsMargins(kPaddingX, 0, kPaddingX, 1);
  row_->setSpacing(0);

  left_ = new QWidget;
  auto* leftRow = new QHBoxLayout(left_);
  leftRow->setContentsMargins(0, 0, 0, 0);
  leftRow->setSpacing(0);
  back_ = new QvTapArea;
  back_->setMinSize({44, 44});
  back_->setBorderRadius(8);
  backContent_ = new BackContent(back_);
  back_->setContent(backContent_);
  // Reads state_ at the time of the tap, so a later setState changes what the button does without
  // setting the handler again.
  back_->setOnTap([this] {
    callCopy(state_.onBack);
  });
  leftRow->addWidget(back_);
  leftRow->addWidget(separator());
  auto* titles = new QWidget;
  auto* column = new QVBoxLayout(titles);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // With the equal stretch at the end, this centres the titles vertically whether or not the
  // subtitle is visible.
  column->addStretch(1);
  title_ = new QvElidedLine(QString(), QvType::bodySmall().withWeight(700).withHeight(1.3).withColor(QColor::fromRgba(QvColors::textStrong)));
  subtitle_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  column->addWidget(title_);
  column->addWidget(subtitle_);
  column->addStretch(1);
  leftRow->addWidget(titles, 1);
  row_->addWidget(left_, 1);

  hingeGap_ = new QWidget;
  row_->addWidget(hingeGap_);
  actions_ = new QWidget;
  auto* actionRow = new QHBoxLayout(actions_);
  actionRow->setContentsMargins(0, 0, 0, 0);
  actionRow->setSpacing(10);
  for (QWidget* action : actions) actionRow->addWidget(action);
  row_->addWidget(actions_, 0, Qt::AlignRight | Qt::AlignVCenter);
  // Comes last because it touches the widgets made above; it puts the row in its mode without a
  // hinge.
  setState({});
}

void ToolTopBar::setState(State state) {
  state_ = std::move(state);
  backContent_->setLabel(state_.backLabel);
  back_->setSemanticLabel(QStringLiteral("Quay lại ") + state_.backLabel);
  back_->setObjectName(state_.backKey.value_or(QString()));
  title_->setText(state_.title);
  subtitle_->setText(state_.subtitle.value_or(QString()));
  subtitle_->setVisible(state_.subtitle.has_value());
  if (state_.hinge) {
    // The left group ends 8 px short of the hinge and the actions start 8 px past it (with the padding).
    const double leftWidth = std::clamp(state_.hinge->left() - 24, 0.0, double(kLeftGroupLimit));
    left_->setFixedWidth(static_cast<int>(leftWidth));
    hingeGap_->setFixedWidth(static_cast<int>(state_.hinge->right() - state_.hinge->left() + 2 * kHingeMargin));
    // The left group must not grow past its fixed width, so the stretch passes to the actions,
    // whose alignment keeps them at the right edge.
    row_->setStretchFactor(left_, 0);
    row_->setAlignment(actions_, Qt::AlignRight | Qt::AlignVCenter);
    row_->setStretchFactor(actions_, 1);
  } else {
    // setFixedWidth set both limits, so both are lifted here; otherwise the group would keep the
    // width of the last hinge.
    left_->setMinimumWidth(0);
    left_->setMaximumWidth(QWIDGETSIZE_MAX);
    hingeGap_->setFixedWidth(12);
    row_->setStretchFactor(left_, 1);
    row_->setStretchFactor(actions_, 0);
  }
}

void ToolTopBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::surface));
  painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
}

}  // namespace quorvel
