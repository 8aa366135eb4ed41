/*
 * Lets the user choose how values move between keys and shows the chosen easing as a curve. The
 * pills and the all-layers button only call stored actions; setState brings the layer name and
 * easing in, marks the matching pill and hands the same easing to the curve. The widget's width
 * decides whether controls and curve stand side by side or one above the other.
 */
#include <cmath>

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kSideBySideFrom = 480;

}  // namespace

// The easing curve over 0..1 in a fixed 200 × 150 box, with a dot where each of five frames lands once
// a 4-pixel move is rounded to whole pixels. Repaints only when the easing changes.
class TweenTab::Curve final : public QWidget {
 public:
  Curve() {
    setFixedSize(200, 150);
    setAccessibleName(QStringLiteral("Đường cong nội suy"));
    setObjectName(QStringLiteral("animate-curve"));
  }
  void setEasing(Easing easing) {
    if (easing == easing_) return;
    easing_ = easing;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
    painter.setBrush(QColor::fromRgba(QvColors::inset));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 199, 149), 8, 8);
    painter.drawLine(QPointF(10, 140), QPointF(190, 140));
    painter.drawLine(QPointF(10, 140), QPointF(10, 10));
    QPainterPath curve;
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      // Time runs from x 10 to 190 and the value upwards from y 140; value 1 lands at y 30, 20
      // pixels below the top of the axis.
      const QPointF point(10 + 180 * t, 140 - 110 * applyEasing(easing_, t));
      if (i == 0) curve.moveTo(point);
      else curve.lineTo(point);
    }
    QPen pen(QColor::fromRgba(QvColors::accent), 2.5);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(QvColors::warning));
    for (int i = 0; i <= 4; ++i) {
      // Rounding to whole steps of the 4-pixel move is what puts dots off the curve: a value of
      // 0.35 gives 1.4, rounds to 1 and is drawn at y 112.5, while the curve passes at 101.5.
      const double q = std::round(4 * applyEasing(easing_, i / 4.0));
      painter.drawEllipse(QPointF(10 + 180.0 * i / 4, 140 - 110 * q / 4), 3.5, 3.5);
    }
  }

 private:
  Easing easing_ = Easing::linear;
};

TweenTab::TweenTab(QWidget* parent) : QWidget(parent) {
  split_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  split_->setContentsMargins(0, 0, 0, 0);
  split_->setSpacing(12);

  auto* controls = new QWidget;
  auto* column = new QVBoxLayout(controls);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* heading = new QWidget;
  auto* headingWrap = new QvWrapLayout(0, 0, heading);
  headingWrap->setContentsMargins(0, 0, 0, 0);
  headingWrap->addWidget(MotionText::body(QStringLiteral("Nội suy giữa các khung khoá của lớp ")));
  layer_ = new QvStyledText(QString(), QvType::caption().withSize(13).withWeight(700).withColor(QColor(QvColors::textStrong)));
  layer_->setObjectName(QStringLiteral("animate-tween-layer"));
  headingWrap->addWidget(layer_);
  column->addWidget(heading);

  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  for (std::size_t i = 0; i < kEasings.size(); ++i) {
    const Easing easing = kEasings[i];
    auto* toggle = new PillToggle(easingShownLabel(easing));
    const std::string_view name = easingName(easing);
    toggle->setObjectName(QStringLiteral("easing-") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // Expanding lets a pill fill its grid cell; its paint function then centres the dot and label.
    toggle->setExpand(true);
    toggle->setOnTap([this, easing] { runMotionAction(actions_.setEasing, easing); });
    // Three to a row: index 4 goes to row 1, column 1.
    grid->addWidget(toggle, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    easings_.push_back(toggle);
  }
  column->addLayout(grid);
  auto* all = new QvButton(QStringLiteral("Áp dụng kiểu này cho mọi lớp"), QvButtonVariant::secondary, QvButtonSize::small);
  all->setObjectName(QStringLiteral("easing-all"));
  all->setExpand(true);
  all->setOnPressed([this] { runMotionAction(actions_.easingForAll); });
  column->addWidget(all);
  column->addWidget(MotionText::hint(QStringLiteral(
      "Pixel art làm tròn vị trí về số nguyên, nên \"vào chậm / ra chậm\" tạo cảm giác có trọng lượng mà không bị nhoè.")));
  // Stretch 1 here against 0 for the curve column gives the controls the spare room, as the curve
  // itself has a fixed size.
  split_->addWidget(controls, 1);

  auto* curveColumn = new QWidget;
  auto* curveLayout = new QVBoxLayout(curveColumn);
  curveLayout->setContentsMargins(0, 0, 0, 0);
  curveLayout->setSpacing(6);
  curve_ = new Curve;
  curveLayout->addWidget(curve_);
  curveLayout->addWidget(MotionText::hint(QStringLiteral("chấm vàng = vị trí từng khung")));
  curveLayout->addStretch(1);
  split_->addWidget(curveColumn, 0, Qt::AlignTop);
}

// Holds only while kEasings is in enum order, since the pills were stored in that order.
PillToggle* TweenTab::easing(Easing easing) const { return easings_[static_cast<std::size_t>(easing)]; }

void TweenTab::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const auto direction = width() >= kSideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  // Changing direction makes the layout start over, so it is done only when the width crosses the
  // limit: 479 stays stacked with 12 of spacing, 480 goes side by side with 16.
  if (split_->direction() != direction) {
    split_->setDirection(direction);
    split_->setSpacing(direction == QBoxLayout::LeftToRight ? 16 : 12);
  }
}

void TweenTab::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  layer_->setText(state.layerName);
  // Runs over all the pills so that the old choice is cleared too; setChosen returns early for
  // those that don't change.
  for (std::size_t i = 0; i < easings_.size(); ++i) easings_[i]->setChosen(kEasings[i] == state.easing);
  curve_->setEasing(state.easing);
}

}  // namespace quorvel
