#pragma once
// The segmented control of the all-tools sheet: a framed row of segments, each a tap area keyed
// keyPrefix + "-" + its name. A tap reports the segment's index, also when it is already selected. With
// a segment width the row is only as wide as its segments; without, the segments share the row.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

namespace quorvel {

class SheetSegs final : public QWidget {
  Q_OBJECT

 public:
  struct Option {
    QString name;       // the key's end: an enum value's name, or the value as text
    QString label;      // shown
    QString semantics;  // the accessibility label; empty: the label
  };
  struct Look {
    Look(QString keyPrefix, int fontSize, std::optional<double> segmentWidth = std::nullopt, bool mono = false)
        : segmentWidth(segmentWidth), mono(mono), fontSize(fontSize), keyPrefix(std::move(keyPrefix)) {}
    std::optional<double> segmentWidth;
    bool mono;
    int fontSize;
    QString keyPrefix;
  };

  static constexpr double kHeight = 44;

  SheetSegs(std::vector<Option> options, const Look& look, std::function<void(int index)> onChanged,
            QWidget* parent = nullptr);

  void setSelected(std::optional<int> index);
  std::optional<int> selected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class Segment;

  std::vector<Segment*> segments_;
  std::optional<int> selected_;
};

}  // namespace quorvel
