#pragma once
// The bordered surface: a rounded box with a 1 px line and its content inset by the padding,
// clipped to the rounded shape. With a tap action it is pressable: lighter fill and a
// `textDisabled` line while hovered; without one it never changes.

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

class QvTapArea;

class QvCard : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of child (may be null).
  explicit QvCard(QWidget* child, QWidget* parent = nullptr);

  QWidget* child() const { return child_; }
  // A tap action makes the card a tap area (no minimum hit box: the card's own size counts);
  // none makes it a plain container again.
  void setOnTap(std::function<void()> onTap);
  void setPadding(const QMargins& padding);
  void setRadius(double radius);  // 12 by default
  double radius() const { return radius_; }
  void setColor(const QColor& color);  // `raised` by default
  void setSemanticLabel(const QString& label);
  QvTapArea* tapArea() const { return tap_; }

  // The fill and line for the current interaction.
  QColor fill() const;
  QColor line() const;

 private:
  class Box;

  QPointer<QWidget> child_;
  Box* box_ = nullptr;
  QvTapArea* tap_ = nullptr;
  QMargins padding_;
  double radius_ = 12;
  QColor color_;
  QString semanticLabel_;
};
