/*
 * Derives the layout facts of a window from its size and display features. fromMediaQuery
 * classifies the width, then looks for the first fold or hinge that cuts the window in two and
 * reads the posture from its direction and state. The result is a value: layout(), hingeIn() and
 * toString() compute from the stored fields, and equality and hashing cover the same fields. The
 * direction rule is used both when choosing the posture and when the hinge is queried later, so
 * the two places must agree.
 */
#include "design/src/qv_adaptive_info.h"

#include <QHashFunctions>

#include "core/src/util/enum_table.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_string.h"

namespace {

// Each bound belongs to the class above it: a width of exactly 600 is medium, and 599.9 is still
// compact.
constexpr double kMediumFrom = 600;
constexpr double kExpandedFrom = 840;
constexpr double kLargeFrom = 1200;
// Features are grown by this much on every side before the overlap test.
constexpr double kOverlapSlack = 0.5;

// Overlap with positive area: rectangles that only touch do not overlap.
bool overlapsStrictly(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

QRectF grown(const QRectF& rect, double by) { return rect.adjusted(-by, -by, by, by); }

// A square counts as vertical; hasVerticalHinge draws the line at the same place.
bool isHorizontal(const QRectF& bounds) { return bounds.width() > bounds.height(); }

// A fold or hinge that spans the window across its length and overlaps it.
bool qualifiesAsHinge(const QvDisplayFeature& feature, const QSizeF& window) {
  if (feature.type != QvDisplayFeature::Type::fold && feature.type != QvDisplayFeature::Type::hinge) return false;
  const QRectF& b = feature.bounds;
  if (isHorizontal(b)) {
    // A horizontal feature must lie within the window's height and reach at least its full width.
    // One that covers only part of the width does not divide the window.
    if (!(b.top() >= 0 && b.bottom() <= window.height() && b.width() >= window.width())) return false;
  } else {
    if (!(b.left() >= 0 && b.right() <= window.width() && b.height() >= window.height())) return false;
  }
  // The slack matters for a line without thickness on the window's edge. At left 0 and width 0 the
  // strict test 0 < 0 would fail, but grown to -0.5..0.5 the line overlaps.
  return overlapsStrictly(grown(b, kOverlapSlack), QRectF(QPointF(0, 0), window));
}

QString decimal(double value) { return QString::number(value, 'f', 1); }

constexpr quorvel::EnumRow<QvLayout> kLayoutRows[] = {
    {QvLayout::compact, "compact"},
    {QvLayout::medium, "medium"},
    {QvLayout::expanded, "expanded"},
    {QvLayout::large, "large"},
};
constexpr quorvel::EnumTable kLayoutTable{kLayoutRows};
// Stops the build when the table reports its rows out of order, so a new enumerator needs its row
// at the matching place.
static_assert(kLayoutTable.inOrder());

constexpr quorvel::EnumRow<QvPosture> kPostureRows[] = {
    {QvPosture::normal, "normal"},
    {QvPosture::flat, "flat"},
    {QvPosture::book, "book"},
    {QvPosture::tabletop, "tabletop"},
};
constexpr quorvel::EnumTable kPostureTable{kPostureRows};
static_assert(kPostureTable.inOrder());

}  // namespace

QString qvLayoutName(QvLayout layout) { return qvString(kLayoutTable.name(layout)); }

QString qvPostureName(QvPosture posture) { return qvString(kPostureTable.name(posture)); }

// The tests run upwards, so each one can rely on the bounds before it having been ruled out: 840
// fails the first two and gives expanded.
QvLayout QvAdaptiveInfo::widthClassFor(double width) {
  if (width < kMediumFrom) return QvLayout::compact;
  if (width < kExpandedFrom) return QvLayout::medium;
  if (width < kLargeFrom) return QvLayout::expanded;
  return QvLayout::large;
}

QvAdaptiveInfo QvAdaptiveInfo::fromMediaQuery(const QvWindowMetrics& metrics) {
  const QvLayout widthClass = widthClassFor(metrics.size.width());
  // Features are examined in the order reported; the first that qualifies is the hinge.
  for (const QvDisplayFeature& feature : metrics.displayFeatures) {
    if (!qualifiesAsHinge(feature, metrics.size)) continue;
    QvPosture posture;
    if (isHorizontal(feature.bounds)) {
      // Across the window only the state decides, so a flat hinge gives flat here, unlike in the
      // vertical case below.
      posture = feature.state == QvDisplayFeature::State::halfOpened ? QvPosture::tabletop : QvPosture::flat;
    } else {
      // A vertical hinge means book even when it lies flat, while a vertical fold has to be half
      // opened.
      const bool book = feature.state == QvDisplayFeature::State::halfOpened ||
                        feature.type == QvDisplayFeature::Type::hinge;
      posture = book ? QvPosture::book : QvPosture::flat;
    }
    // The bounds are kept as reported, without the slack.
    return {metrics.size, widthClass, posture, feature.bounds};
  }
  return {metrics.size, widthClass, QvPosture::normal, std::nullopt};
}

QvAdaptiveInfo QvAdaptiveInfo::of(const QWidget* context) { return fromMediaQuery(QvMediaQuery::metricsOf(context)); }

QvLayout QvAdaptiveInfo::layout() const {
  // Relies on the order of the QvLayout enumerators. A window 1400 wide with a vertical hinge
  // keeps widthClass() large but is laid out as medium; compact and medium pass through unchanged.
  if (hasVerticalHinge() && widthClass_ >= QvLayout::expanded) return QvLayout::medium;
  return widthClass_;
}

bool QvAdaptiveInfo::hasVerticalHinge() const { return hinge_ && hinge_->width() <= hinge_->height(); }

// The first test is needed because hasVerticalHinge() is also false when there is no hinge.
bool QvAdaptiveInfo::hasHorizontalHinge() const { return hinge_ && !hasVerticalHinge(); }

std::optional<QRectF> QvAdaptiveInfo::hingeIn(const QPointF& offset, const QSizeF& size) const {
  if (!hinge_) return std::nullopt;
  // Subtracting the offset moves the hinge from window to child coordinates. With a hinge at
  // 700..720, a child at x 720 sees it at -20..0, and the slack still lets it through as a
  // neighbour.
  const QRectF moved = hinge_->translated(-offset);
  if (!overlapsStrictly(moved, grown(QRectF(QPointF(0, 0), size), kOverlapSlack))) return std::nullopt;
  return moved;
}

QString QvAdaptiveInfo::toString() const {
  // The four numbers are the edges left, top, right and bottom, not a position with a width and
  // height.
  const QString hinge = hinge_ ? QStringLiteral("Rect(%1, %2, %3, %4)")
                                     .arg(decimal(hinge_->left()), decimal(hinge_->top()), decimal(hinge_->right()),
                                          decimal(hinge_->bottom()))
                               : QStringLiteral("null");
  return QStringLiteral("QvAdaptiveInfo(Size(%1, %2), %3, %4, hinge: %5)")
      .arg(decimal(size_.width()), decimal(size_.height()), qvLayoutName(layout()), qvPostureName(posture_), hinge);
}

// Exact comparisons (Qt's own operators are fuzzy), so that equal values hash alike.
bool operator==(const QvAdaptiveInfo& a, const QvAdaptiveInfo& b) {
  const auto sameRect = [](const std::optional<QRectF>& x, const std::optional<QRectF>& y) {
    // Two absent hinges are equal; an absent one never equals a present one.
    if (!x || !y) return !x && !y;
    return x->left() == y->left() && x->top() == y->top() && x->right() == y->right() && x->bottom() == y->bottom();
  };
  return a.size_.width() == b.size_.width() && a.size_.height() == b.size_.height() &&
         a.widthClass_ == b.widthClass_ && a.posture_ == b.posture_ && sameRect(a.hinge_, b.hinge_);
}

// Must combine no field that operator== ignores, or equal values could hash differently. An absent
// hinge adds nothing to the seed.
size_t qHash(const QvAdaptiveInfo& info, size_t seed) {
  QtPrivate::QHashCombine combine;
  seed = combine(seed, info.size().width());
  seed = combine(seed, info.size().height());
  seed = combine(seed, static_cast<int>(info.widthClass()));
  seed = combine(seed, static_cast<int>(info.posture()));
  if (const auto& hinge = info.hinge()) {
    seed = combine(seed, hinge->left());
    seed = combine(seed, hinge->top());
    seed = combine(seed, hinge->right());
    seed = combine(seed, hinge->bottom());
  }
  return seed;
}
