#pragma once
// The window-size vocabulary: the width class of a window, the posture of a folding device and
// the hinge or fold line that cuts the window in two.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

// Width classes in increasing order; comparisons by position are meaningful.
enum class QvLayout { compact, medium, expanded, large };
enum class QvPosture { normal, flat, book, tabletop };

QString qvLayoutName(QvLayout layout);
QString qvPostureName(QvPosture posture);

// A display feature as the window metrics report it.
struct QvDisplayFeature {
  enum class Type { unknown, fold, hinge, cutout };
  enum class State { unknown, flat, halfOpened };
  QRectF bounds;
  Type type = Type::unknown;
  State state = State::unknown;
};

// What a window reports about itself: its size and its display features (none on a desktop).
struct QvWindowMetrics {
  QSizeF size;
  std::vector<QvDisplayFeature> displayFeatures;
};

class QvAdaptiveInfo {
 public:
  QvAdaptiveInfo(QSizeF size, QvLayout widthClass, QvPosture posture, std::optional<QRectF> hinge)
      : size_(size), widthClass_(widthClass), posture_(posture), hinge_(hinge) {}

  // Width class, posture and hinge of the given metrics (see the .cpp for the rules).
  static QvAdaptiveInfo fromMediaQuery(const QvWindowMetrics& metrics);
  // fromMediaQuery of the nearest window metrics of the widget (QvMediaQuery).
  static QvAdaptiveInfo of(const QWidget* context);
  // Below 600 compact, below 840 medium, below 1200 expanded, else large.
  static QvLayout widthClassFor(double width);

  const QSizeF& size() const { return size_; }
  QvLayout widthClass() const { return widthClass_; }
  QvPosture posture() const { return posture_; }
  const std::optional<QRectF>& hinge() const { return hinge_; }

  // The class to lay out by: a vertical hinge caps expanded and large at medium.
  QvLayout layout() const;
  bool hasVerticalHinge() const;    // a hinge not wider than tall
  bool hasHorizontalHinge() const;  // a hinge wider than tall
  // The hinge in the coordinates of a child at offset with size: whole, not clipped, when it
  // overlaps the child's rectangle grown by 0.5; none otherwise.
  std::optional<QRectF> hingeIn(const QPointF& offset, const QSizeF& size) const;

  // "QvAdaptiveInfo(Size(1400.0, 900.0), medium, book, hinge: Rect(700.0, 0.0, 720.0, 900.0))";
  // the class shown is layout(), not widthClass().
  QString toString() const;

  friend bool operator==(const QvAdaptiveInfo& a, const QvAdaptiveInfo& b);

 private:
  QSizeF size_;
  QvLayout widthClass_;
  QvPosture posture_;
  std::optional<QRectF> hinge_;
};

size_t qHash(const QvAdaptiveInfo& info, size_t seed = 0);
