#pragma once
// The application's model of a folding device's report: where its fold lines run, whether they are
// physical hinges, how far the device is opened. WindowLayout turns the report into a DevicePosture and
// merges its fold lines into the window metrics, so that the width classes and hinge rules of the
// design system see them as display features.

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

#include "design/src/qv_adaptive_info.h"

namespace quorvel {

enum class FoldState { flat, halfOpened };
// vertical: a fold from top to bottom (panes side by side); horizontal: across the window.
enum class FoldOrientation { vertical, horizontal };
enum class DevicePosture { none, closed, flat, book, tabletop };

QString foldStateName(FoldState state);
QString foldOrientationName(FoldOrientation orientation);
QString devicePostureName(DevicePosture posture);

// One fold line, in logical pixels and window coordinates.
struct FoldFeature {
  QRectF bounds;
  FoldState state = FoldState::flat;
  FoldOrientation orientation = FoldOrientation::vertical;
  bool isHinge = false;

  // "FoldFeature(Rect(700.0, 0.0, 720.0, 900.0), halfOpened, vertical, hinge)"
  QString toString() const;
  // Exact equality of the edges (QRectF's own operator== is fuzzy, which the hash could not follow).
  friend bool operator==(const FoldFeature& a, const FoldFeature& b);
};

class WindowLayout {
 public:
  // The non-foldable layout: what the desktop delivers and what consumers fall back to.
  WindowLayout() = default;
  WindowLayout(bool isFoldable, QList<FoldFeature> features, std::optional<double> hingeAngle)
      : isFoldable_(isFoldable), features_(std::move(features)), hingeAngle_(hingeAngle) {}

  static const WindowLayout& nonFoldable();

  bool isFoldable() const { return isFoldable_; }
  const QList<FoldFeature>& features() const { return features_; }
  // Degrees: 0 closed, 180 open flat; none when the device does not tell.
  std::optional<double> hingeAngle() const { return hingeAngle_; }

  // The first feature, or none.
  std::optional<FoldFeature> fold() const;
  DevicePosture posture() const;
  // The same layout with its angle snapped to 0 (below 30), 180 (above 150) or 90, so that consumers
  // rebuild only when the posture class of the angle changes.
  WindowLayout coarse() const;
  // The metrics with one display feature per fold line appended; unchanged when there are no fold
  // lines or when the platform already reports a fold or hinge of its own.
  QvWindowMetrics applyTo(const QvWindowMetrics& metrics) const;

  // "WindowLayout(book, [FoldFeature(...)], hinge: 90.0°)"
  QString toString() const;

  friend bool operator==(const WindowLayout& a, const WindowLayout& b);

 private:
  bool isFoldable_ = false;
  QList<FoldFeature> features_;
  std::optional<double> hingeAngle_;
};

size_t qHash(const FoldFeature& feature, size_t seed = 0);
size_t qHash(const WindowLayout& layout, size_t seed = 0);

}  // namespace quorvel
