/*
 * Two widgets turn pointer input into normalised coordinates for their callbacks and paint the
 * state their owner sets. On the pad, mouse and tablet handlers convert Qt events and meet in
 * hand(), which reports them but never marks the grid itself; new marks show once setPad() brings
 * a new tick. The plot works the same way: drag() only reports a point, and the curve moves when
 * setCurve() stores different settings.
 */
#include "app/src/screens/settings/pen_test_views.h"

#include <algorithm>
#include <array>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>

#include "app/src/editor/canvas/qt_pointer_adapter.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_accessibility.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The pad's ramp from empty to the heaviest level: the deep tone up through the accent.
constexpr std::array<QRgb, PenPad::kLevels + 1> kRamp{0xFF1B1F24, 0xFF22344A, 0xFF2A4A6B, 0xFF36628F,
                                                      0xFF4A82BF, 0xFF61AFEF, 0xFF8CC4F4, 0xFFC4E1FA};

}  // namespace

PenPadView::PenPadView(QWidget* parent) : QWidget(parent) {
  setObjectName(u"pen-pad"_s);
  setAccessibleName(u"Vùng thử áp lực bút"_s);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);   // hovering mice
  setTabletTracking(true);  // hovering pens
  // Qt no longer clears the background with this set, so paintEvent() must cover the whole widget,
  // even with no pad.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QvAccessibility::markAsImage(this);
}

QColor PenPadView::levelColor(int level) {
  return QColor::fromRgba(kRamp[static_cast<size_t>(std::clamp(level, 0, PenPad::kLevels))]);
}

// Only the pointer is kept, so the pad must outlive its use here or be replaced with null first.
// Marks added under an unchanged tick schedule no repaint.
void PenPadView::setPad(const PenPad* pad, int tick) {
  const bool changed = pad != pad_ || tick != tick_;
  pad_ = pad;
  tick_ = tick;
  if (changed) update();
}

void PenPadView::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  // Cell edges can fall between pixels; smoothing them would leave faint seams between
  // neighbouring cells.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect(), levelColor(0));
  if (!pad_) return;
  const double cellWidth = width() / static_cast<double>(PenPad::kColumns);
  const double cellHeight = height() / static_cast<double>(PenPad::kRows);
  for (int row = 0; row < PenPad::kRows; ++row) {
    for (int column = 0; column < PenPad::kColumns; ++column) {
      const int level = pad_->level(column, row);
      if (level > 0) painter.fillRect(QRectF(column * cellWidth, row * cellHeight, cellWidth, cellHeight), levelColor(level));
    }
  }
}

// Cancel is passed on before the size check, so a stroke can end even on a pad of zero size.
// Positions are not clamped: x = 330 on a pad 300 wide reports 1.1.
void PenPadView::hand(const PointerEvent& event) {
  if (event.type == PointerEventType::cancel) {
    callCopy(onCancel_);
    return;
  }
  if (!onPen_ || width() <= 0 || height() <= 0) return;
  callCopy(onPen_, event, event.position.x() / width(), event.position.y() / height());
}

void PenPadView::mousePressEvent(QMouseEvent* event) {
  if (const auto pointer = pointerFromMouse(*event)) hand(*pointer);
  event->accept();
}

void PenPadView::mouseMoveEvent(QMouseEvent* event) {
  if (const auto pointer = pointerFromMouse(*event)) hand(*pointer);
  event->accept();
}

void PenPadView::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto pointer = pointerFromMouse(*event)) hand(*pointer);
  event->accept();
}

void PenPadView::tabletEvent(QTabletEvent* event) {
  // Accepted, so that Qt makes no mouse event of the same pen report.
  event->accept();
  if (const auto pointer = pointerFromTablet(*event)) hand(*pointer);
}

PressureCurvePlot::PressureCurvePlot(QWidget* parent) : QWidget(parent) {
  setObjectName(u"pressure-curve"_s);
  setFixedSize(kSize, kSize);
}

void PressureCurvePlot::setCurve(const PenSettings& settings, double lastRaw) {
  // Compared before the fields are overwritten; shown_ makes the first call repaint even if its
  // values equal the defaults.
  const bool same = shown_ && settings.gamma() == settings_.gamma() &&
                    settings.thresholdPercent() == settings_.thresholdPercent() && lastRaw == lastRaw_;
  settings_ = settings;
  lastRaw_ = lastRaw;
  shown_ = true;
  setAccessibleName(u"Đường cong áp lực hiện tại, γ "_s + QString::number(settings.gamma(), 'f', 2));
  if (!same) update();
}

void PressureCurvePlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the 1-pixel border on whole pixels and keeps it inside the
  // widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
  painter.setBrush(QColor::fromRgba(QvColors::inset));
  painter.drawRoundedRect(box, 8, 8);
  // Drawn in units of a hundredth of the side, y downwards.
  const double u = width() / 100.0;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor::fromRgba(QvColors::raised), 0.6 * u));
  for (int at : {25, 50, 75}) {
    painter.drawLine(QPointF(at * u, 0), QPointF(at * u, 100 * u));
    painter.drawLine(QPointF(0, at * u), QPointF(100 * u, at * u));
  }
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 0.8 * u));
  // Each dash spans 2 units and leaves a gap of 2: the first runs from (0, 100) to (2, 98), the
  // next starts at (4, 96).
  for (int b = 0; b < 100; b += 4) painter.drawLine(QPointF(b * u, (100 - b) * u), QPointF((b + 2) * u, (98 - b) * u));
  QPainterPath curve;
  const auto points = PenCurve::curvePoints(settings_);
  for (size_t i = 0; i < points.size(); ++i) {
    // Flips y, since Qt counts downwards: at side 180, u is 1.8 and the sample (0.5, 0.25) lands
    // at (90, 135).
    const QPointF at(points[i].first * 100 * u, (100 - points[i].second * 100) * u);
    if (i == 0) {
      curve.moveTo(at);
    } else {
      curve.lineTo(at);
    }
  }
  painter.setPen(QPen(QColor::fromRgba(QvColors::accent), 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(curve);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(QvColors::textStrong));
  painter.drawEllipse(QPointF(lastRaw_ * 100 * u, (100 - settings_.curveAt(lastRaw_) * 100) * u), 3 * u, 3 * u);
}

// Clamped because a held button keeps sending moves from outside the plot: x = 200 gives 1.0, x =
// 90 gives 0.5. Here y is not flipped, so 0 is the top edge, where the curve's output is 1.
void PressureCurvePlot::drag(QPointF at) {
  callCopy(onDrag_, std::clamp(at.x() / kSize, 0.0, 1.0), std::clamp(at.y() / kSize, 0.0, 1.0));
}

void PressureCurvePlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag(event->position());
  event->accept();
}

void PressureCurvePlot::mouseMoveEvent(QMouseEvent* event) {
  // Move events carry no button of their own, so the held state is read from buttons().
  if (event->buttons() & Qt::LeftButton) drag(event->position());
  event->accept();
}

}  // namespace quorvel
