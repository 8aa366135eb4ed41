/*
 * Draws a track of equal segments and turns taps on them into calls with the tapped segment's
 * value. Each segment is a tap area holding a Body, which reads the control's value and label
 * style at the moment it paints. The setters store their argument and then run sync(), which
 * brings the tap areas into line and repaints the bodies. A tap does not change the shown value:
 * the owner answers the callback with setValue. Geometry is handled apart from this, in
 * relayout(), on every resize.
 */
#include "design/src/widgets/qv_segmented.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_disabled_look.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace {

constexpr int kTrackPadding = 3;
constexpr double kTrackRadius = 8;
constexpr double kSegmentRadius = 6;
// Room on each side of a segment's label before it would touch the segment's edge.
constexpr double kLabelInset = 8;

}  // namespace

// One segment's body: the selected fill or the state colour, and the centred label.
class QvSegmented::Body : public QWidget {
 public:
  // The body keeps an index, not a copy of its segment, so segments_ must keep its order and size
  // while the bodies live.
  Body(QvSegmented* control, QvTapArea* area, int index) : control_(control), area_(area), index_(index) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QvSegment& segment = control_->segments_[static_cast<size_t>(index_)];
    const bool selected = segment.value == control_->value_;
    QPainter painter(this);
    // The chosen segment keeps its plain fill under hover and press; only the others show the
    // interaction colour.
    const QColor fill = selected ? QColor(QvColors::border) : qvStateColor(Qt::transparent, area_->interaction());
    QvPainting::roundedBox(painter, rect(), kSegmentRadius, fill);
    if (segment.label.isEmpty()) return;
    const QColor color(selected ? QvColors::textStrong : QvColors::text);
    QvText::draw(painter, rect(), segment.label, control_->labelStyle(), color, QvTextOptions::oneLine(Qt::AlignCenter));
  }

 private:
  QvSegmented* control_;
  QvTapArea* area_;
  int index_;
};

QvSegmented::QvSegmented(std::vector<QvSegment> segments, QVariant value, double height, QWidget* parent)
    : QWidget(parent), segments_(std::move(segments)), value_(std::move(value)), height_(height) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  for (size_t i = 0; i < segments_.size(); ++i) {
    auto* area = new QvTapArea(this);
    area->setObjectName(QStringLiteral("segment-%1").arg(i));
    area->setBorderRadius(kSegmentRadius);
    // A minimum height only: at the usual height of 52 this asks for 44, while relayout() gives
    // the area 52 - 2 * 3 = 46.
    area->setMinSize({0, height_ - 8});
    area->setContent(new Body(this, area, static_cast<int>(i)));
    QvDisabledLook::follow(area);
    // areas_ and segments_ run in parallel: sync() uses one index for both.
    areas_.push_back(area);
  }
  sync();
}

// Goes through sync() because having a callback or not decides whether the areas can be tapped at
// all.
void QvSegmented::setOnChanged(std::function<void(const QVariant&)> onChanged) {
  onChanged_ = std::move(onChanged);
  sync();
}

void QvSegmented::setValue(const QVariant& value) {
  value_ = value;
  sync();
}

void QvSegmented::setMono(bool mono) {
  mono_ = mono;
  sync();
}

QvTapArea* QvSegmented::segment(int index) const {
  return index >= 0 && index < segmentCount() ? areas_[static_cast<size_t>(index)] : nullptr;
}

// Safe to repeat after any change: it sets every property of each area afresh from the control's
// fields.
void QvSegmented::sync() {
  for (size_t i = 0; i < areas_.size(); ++i) {
    QvTapArea* area = areas_[i];
    const QvSegment& segment = segments_[i];
    area->setSemanticLabel(segment.semanticLabel.isEmpty() ? segment.label : segment.semanticLabel);
    area->setSelected(segment.value == value_);
    if (onChanged_) {
      // Reads the current action when it fires, so a replaced onChanged takes effect at once.
      const QVariant tapped = segment.value;
      // The value is captured by copy, so the tap does not depend on a reference into segments_.
      area->setOnTap([this, tapped] { callCopy(onChanged_, tapped); });
    } else {
      area->setOnTap(nullptr);
    }
    // The body reads value_ and mono_ directly and gets no signal when they change, so it must be
    // told to repaint.
    if (area->content()) area->content()->update();
  }
}

QSize QvSegmented::sizeHint() const {
  // Asks for 44 px per segment whatever the labels are: three segments give 3 * 44 + 6 = 138.
  return {static_cast<int>(areas_.size()) * 44 + 2 * kTrackPadding, static_cast<int>(std::ceil(height_))};
}

QvTextStyle QvSegmented::labelStyle() const {
  return (mono_ ? QvType::mono() : QvType::sans()).withSize(13).withWeight(500);
}

int QvSegmented::wholeLabelsWidth() const {
  double widest = 0;
  for (const QvSegment& segment : segments_) {
    widest = std::max(widest, QvText::measure(segment.label, labelStyle(), std::numeric_limits<double>::infinity(),
                                              QvTextOptions::oneLine())
                                  .width());
  }
  // The widest label sets the share for all. If it measures 50.2 px, the share is 50.2 + 16
  // rounded up, 67, and three segments need 3 * 67 + 6 = 207.
  const int share = static_cast<int>(std::ceil(widest + 2 * kLabelInset));
  return static_cast<int>(segments_.size()) * share + 2 * kTrackPadding;
}

QSize QvSegmented::minimumSizeHint() const { return {2 * kTrackPadding, static_cast<int>(std::ceil(height_))}; }

void QvSegmented::resizeEvent(QResizeEvent*) { relayout(); }

void QvSegmented::relayout() {
  // Also keeps the division by n below from dividing by zero.
  if (areas_.empty()) return;
  // Equal shares of the inner width; the remainder pixels go one each to the first segments.
  const int inner = std::max(0, width() - 2 * kTrackPadding);
  const int n = static_cast<int>(areas_.size());
  const int share = inner / n;
  // At a width of 200 with three segments, inner is 194 and share 64, which leaves 2 over: the
  // widths become 65, 65 and 64 and fill the track exactly.
  int extra = inner - share * n;
  int x = kTrackPadding;
  for (QvTapArea* area : areas_) {
    const int w = share + (extra-- > 0 ? 1 : 0);
    area->setGeometry(x, kTrackPadding, w, std::max(0, height() - 2 * kTrackPadding));
    x += w;
  }
}

void QvSegmented::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPainting::roundedBox(painter, rect(), kTrackRadius, QColor(QvColors::inset), QColor(QvColors::border));
}
