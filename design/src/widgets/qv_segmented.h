#pragma once
// A row of equal segments of which one is chosen. The control keeps no state: it shows the value
// it is given, and a tap on any segment (the chosen one included) calls onChanged with that
// segment's value. Values are QVariants compared by their own equality, so any value type with
// operator== (integers, booleans, doubles, enumerations) serves.

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "design/src/qv_text_style.h"

class QvTapArea;

struct QvSegment {
  QVariant value;
  QString label;          // may be empty
  QString semanticLabel;  // the label when empty
};

class QvSegmented : public QWidget {
  Q_OBJECT

 public:
  // height: 52 in most uses, also 44 and 40.
  QvSegmented(std::vector<QvSegment> segments, QVariant value, double height = 52, QWidget* parent = nullptr);

  // None disables every segment, which then show dimmed.
  void setOnChanged(std::function<void(const QVariant&)> onChanged);
  void setValue(const QVariant& value);
  const QVariant& value() const { return value_; }
  void setMono(bool mono);
  // The tap area of segment i (keyed "segment-<i>").
  QvTapArea* segment(int index) const;
  int segmentCount() const { return static_cast<int>(areas_.size()); }

  // The width at which every segment shows its label uncut (the shares are equal, so the widest label
  // sets them); a layout that may cut labels compares its room with this.
  int wholeLabelsWidth() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Body;
  void relayout();
  QvTextStyle labelStyle() const;
  void sync();

  std::vector<QvSegment> segments_;
  std::vector<QvTapArea*> areas_;
  QVariant value_;
  double height_;
  bool mono_ = false;
  std::function<void(const QVariant&)> onChanged_;
};
