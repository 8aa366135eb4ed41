#pragma once
// A labelled slider: the label and the formatted value above a 44 px strip holding the track.
// It shows the value clamped to [min, max] and reports only min + k × (max − min) / divisions.
// No onChanged disables it. It keeps no value of its own: it shows what it is given.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QvSlider : public QWidget {
  Q_OBJECT

 public:
  QvSlider(const QString& label, double value, double min, double max, int divisions,
           std::function<QString(double)> format, QWidget* parent = nullptr);

  void setOnChanged(std::function<void(double)> onChanged);
  void setValue(double value);
  double value() const { return value_; }
  bool isSliderEnabled() const { return static_cast<bool>(onChanged_); }
  // "label formatted-value", the accessibility value.
  QString accessibleValue() const;
  // The strip that holds the track (keyed "slider-track").
  QWidget* track() const;
  // Hides the label and value line above the track, for rows that show them beside it.
  void setHeaderVisible(bool visible);

  // The value the step nearest to a track fraction (0..1) stands for.
  double valueAtFraction(double fraction) const;
  // Where value sits on the track, 0..1, clamped.
  double fractionOf(double value) const;

  // How far a key moves a slider of the given divisions, in steps (towards the maximum when positive):
  // the arrows one (Right and Up up), Page Up and Page Down a tenth of the range (one at least), Home
  // and End the whole range; none for any other key. Every slider the keyboard reaches steps this way.
  static std::optional<int> keySteps(int key, int divisions);

 private:
  class Track;
  class Header;
  void report(double fraction);

  QString label_;
  double value_;
  double min_;
  double max_;
  int divisions_;
  std::function<QString(double)> format_;
  std::function<void(double)> onChanged_;
  Header* header_ = nullptr;
  Track* track_ = nullptr;
};
