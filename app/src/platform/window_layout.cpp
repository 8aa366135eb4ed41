/*
 * Derives a device posture from a fold report and passes the report's fold lines on to the window
 * metrics. The hinge angle, when there is one, is judged first by two thresholds; the first fold
 * line then supplies the direction, or the whole answer when no angle is known. The coarse form
 * snaps the angle with the same thresholds, so it keeps the posture of the full layout. Equality
 * and hashing cover the same fields and have to change together.
 */
#include "app/src/platform/window_layout.h"

#include <QHashFunctions>
#include <QStringList>

#include "core/src/util/enum_table.h"
#include "core/src/util/json.h"
#include "design/src/qv_string.h"

namespace quorvel {

namespace {

// Hinge angles below this count as closed, above kOpenFlatAngle as flat.
constexpr double kClosedBelowAngle = 30;
// Both limits are exclusive, so exactly 30 and exactly 150 degrees still count as half open. The
// posture and the coarse form share these two constants, which keeps their classes in step.
constexpr double kOpenFlatAngle = 150;

QString number(double value) { return QString::fromStdString(formatJsonDouble(value)); }

// Equal doubles must hash alike: 0.0 and -0.0 compare equal.
size_t hashDouble(double value, size_t seed) { return ::qHash(value == 0 ? 0.0 : value, seed); }

constexpr EnumRow<FoldState> kFoldStateRows[] = {
    {FoldState::flat, "flat"},
    {FoldState::halfOpened, "halfOpened"},
};
constexpr EnumTable kFoldStateTable{kFoldStateRows};
// Rows stand in the enum's declaration order, here and in the two tables below; each table is
// checked at compile time.
static_assert(kFoldStateTable.inOrder());

constexpr EnumRow<FoldOrientation> kFoldOrientationRows[] = {
    {FoldOrientation::vertical, "vertical"},
    {FoldOrientation::horizontal, "horizontal"},
};
constexpr EnumTable kFoldOrientationTable{kFoldOrientationRows};
static_assert(kFoldOrientationTable.inOrder());

constexpr EnumRow<DevicePosture> kPostureRows[] = {
    {DevicePosture::none, "none"},
    {DevicePosture::closed, "closed"},
    {DevicePosture::flat, "flat"},
    {DevicePosture::book, "book"},
    {DevicePosture::tabletop, "tabletop"},
};
constexpr EnumTable kPostureTable{kPostureRows};
static_assert(kPostureTable.inOrder());

// Looks at the direction only, not at the fold's state, so the caller has to rule out closed and
// flat first.
DevicePosture postureOfFold(const FoldFeature& fold) {
  return fold.orientation == FoldOrientation::horizontal ? DevicePosture::tabletop : DevicePosture::book;
}

}  // namespace

QString foldStateName(FoldState state) { return qvString(kFoldStateTable.name(state)); }

QString foldOrientationName(FoldOrientation orientation) { return qvString(kFoldOrientationTable.name(orientation)); }

QString devicePostureName(DevicePosture posture) { return qvString(kPostureTable.name(posture)); }

QString FoldFeature::toString() const {
  return QStringLiteral("FoldFeature(Rect(%1, %2, %3, %4), %5, %6, %7)")
      .arg(number(bounds.left()), number(bounds.top()), number(bounds.right()), number(bounds.bottom()),
           foldStateName(state), foldOrientationName(orientation),
           isHinge ? QStringLiteral("hinge") : QStringLiteral("fold"));
}

bool operator==(const FoldFeature& a, const FoldFeature& b) {
  return a.bounds.left() == b.bounds.left() && a.bounds.top() == b.bounds.top() &&
         a.bounds.right() == b.bounds.right() && a.bounds.bottom() == b.bounds.bottom() && a.state == b.state &&
         a.orientation == b.orientation && a.isHinge == b.isHinge;
}

// Built on the first call and shared by all later ones, so the reference stays valid for callers
// that keep it.
const WindowLayout& WindowLayout::nonFoldable() {
  static const WindowLayout layout;
  return layout;
}

std::optional<FoldFeature> WindowLayout::fold() const {
  if (features_.isEmpty()) return std::nullopt;
  return features_.first();
}

// The angle outranks the fold's own state: a vertical fold reported flat with an angle of 90 gives
// book, while the same fold without an angle gives flat. A layout not marked foldable gives none,
// whatever else it holds.
DevicePosture WindowLayout::posture() const {
  if (!isFoldable_) return DevicePosture::none;
  const std::optional<FoldFeature> first = fold();
  if (!hingeAngle_) {
    if (!first) return DevicePosture::none;
    if (first->state == FoldState::flat) return DevicePosture::flat;
    return postureOfFold(*first);
  }
  const double angle = *hingeAngle_;
  if (angle < kClosedBelowAngle) return DevicePosture::closed;
  if (angle > kOpenFlatAngle) return DevicePosture::flat;
  // Half open by its angle, but without a fold line there is no direction to choose between book
  // and tabletop, so the window is treated as one flat surface.
  if (!first) return DevicePosture::flat;
  return postureOfFold(*first);
}

WindowLayout WindowLayout::coarse() const {
  if (!hingeAngle_) return *this;
  const double angle = *hingeAngle_;
  // Each snapped value lies inside the class it stands for, so posture() gives the same answer
  // before and after. Angles of 40 and 120 both become 90 and compare equal; 29 becomes 0 and 151
  // becomes 180.
  const double snapped = angle < kClosedBelowAngle ? 0 : angle > kOpenFlatAngle ? 180 : 90;
  return WindowLayout(isFoldable_, features_, snapped);
}

QvWindowMetrics WindowLayout::applyTo(const QvWindowMetrics& metrics) const {
  if (features_.isEmpty()) return metrics;
  // One fold or hinge already in the metrics is enough to leave them untouched; otherwise the same
  // crease could be listed twice. Display features of other types don't count.
  for (const QvDisplayFeature& existing : metrics.displayFeatures) {
    if (existing.type == QvDisplayFeature::Type::fold || existing.type == QvDisplayFeature::Type::hinge) {
      return metrics;
    }
  }
  QvWindowMetrics merged = metrics;
  for (const FoldFeature& feature : features_) {
    merged.displayFeatures.push_back(QvDisplayFeature{
        feature.bounds,
        feature.isHinge ? QvDisplayFeature::Type::hinge : QvDisplayFeature::Type::fold,
        feature.state == FoldState::halfOpened ? QvDisplayFeature::State::halfOpened : QvDisplayFeature::State::flat,
    });
  }
  return merged;
}

QString WindowLayout::toString() const {
  QStringList features;
  for (const FoldFeature& feature : features_) features << feature.toString();
  return QStringLiteral("WindowLayout(%1, [%2], hinge: %3°)")
      .arg(devicePostureName(posture()), features.join(QStringLiteral(", ")),
           hingeAngle_ ? number(*hingeAngle_) : QStringLiteral("null"));
}

// Compares the exact angle, so layouts at 90 and 91 degrees differ; compare coarse() forms to
// ignore such steps.
bool operator==(const WindowLayout& a, const WindowLayout& b) {
  return a.isFoldable_ == b.isFoldable_ && a.hingeAngle_ == b.hingeAngle_ && a.features_ == b.features_;
}

size_t qHash(const FoldFeature& feature, size_t seed) {
  seed = hashDouble(feature.bounds.left(), seed);
  seed = hashDouble(feature.bounds.top(), seed);
  seed = hashDouble(feature.bounds.right(), seed);
  seed = hashDouble(feature.bounds.bottom(), seed);
  return qHashMulti(seed, static_cast<int>(feature.state), static_cast<int>(feature.orientation), feature.isHinge);
}

size_t qHash(const WindowLayout& layout, size_t seed) {
  // Whether an angle exists is hashed apart from its value, so a missing angle and an angle of 0
  // feed different input to the hash.
  seed = qHashMulti(seed, layout.isFoldable(), layout.hingeAngle().has_value());
  if (layout.hingeAngle()) seed = hashDouble(*layout.hingeAngle(), seed);
  // Each feature's hash seeds the next, so the order of the fold lines counts, as it does in the
  // list comparison of operator==.
  for (const FoldFeature& feature : layout.features()) seed = qHash(feature, seed);
  return seed;
}

}  // namespace quorvel
