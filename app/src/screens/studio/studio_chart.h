#pragma once
// The studio's bar chart of daily revenue: one bar per value, oldest first, scaled to the largest value
// (at least 1), 4 apart up to 30 bars and 2 apart beyond; the last bar (today) in the accent, the others
// in the accent at alpha 115; top corners rounded by 2. Repaints only for a different list.

#include <vector>

#include <QRectF>
#include <QWidget>

#include "app/src/data/community/community_records.h"

namespace quorvel {

class StudioChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 160;

  explicit StudioChart(QWidget* parent = nullptr);

  void setValues(const std::vector<Vnd>& values);
  const std::vector<Vnd>& values() const { return values_; }
  // The bars of the values in an area of that size.
  static std::vector<QRectF> bars(const std::vector<Vnd>& values, const QSizeF& area);
  static double gapFor(size_t count) { return count <= 30 ? 4 : 2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Vnd> values_;
};

}  // namespace quorvel
