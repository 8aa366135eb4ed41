#pragma once
// Shows one icon of the set in a size × size square. Its colour is the given one, else the
// window-text colour set on it or an ancestor, else the `text` token. It repaints only when the
// icon, the resolved colour or the stroke width changes.

#include <QWidget>
#include <optional>

#include "design/src/qv_icon_data.h"
#include "design/src/qv_icon_painter.h"

class QvIcon : public QWidget {
  Q_OBJECT

 public:
  QvIcon(QvIconDataPtr icon, double size, QWidget* parent = nullptr);

  void setIcon(QvIconDataPtr icon);
  const QvIconDataPtr& icon() const { return icon_; }
  void setIconSize(double size);
  double iconSize() const { return size_; }
  void setColor(std::optional<QColor> color);
  void setStrokeWidth(std::optional<double> strokeWidth);
  // Accessibility label; without one the icon is hidden from accessibility.
  void setSemanticLabel(const QString& label);
  QString semanticLabel() const { return semanticLabel_; }

  // The painter with the colour and stroke width resolved as the icon is drawn now.
  QvIconPainter resolvedPainter() const;
  // How many times the icon has been painted (repaint accounting for tests and diagnostics).
  int paintCount() const { return paintCount_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool inheritsTextColor() const;
  template <typename Change>
  void change(Change&& apply);

  QvIconDataPtr icon_;
  double size_;
  std::optional<QColor> color_;
  std::optional<double> strokeWidth_;
  QString semanticLabel_;
  int paintCount_ = 0;
};
