#pragma once
// The square icon button: a size × size body with the icon centred, an on state for chosen tools
// and toggled options, the tooltip as its accessibility label. No action disables it.

#include <QColor>
#include <functional>
#include <optional>

#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_tap_area.h"

class QvIconButton : public QvTapArea {
  Q_OBJECT

 public:
  QvIconButton(QvIconDataPtr icon, const QString& tooltip, QWidget* parent = nullptr);

  void setIcon(QvIconDataPtr icon);
  void setOnPressed(std::function<void()> onPressed) { setOnTap(std::move(onPressed)); }
  void setBodySize(double size);  // 44 in most uses, 36 in dense bars
  void setIconSize(double size);  // 22 in most uses
  // The on state; reported to accessibility as toggled while on, not reported otherwise.
  void setActive(bool active);
  bool isActive() const { return active_; }
  void setColor(std::optional<QColor> color);  // icon colour while enabled and not active

  struct Look {
    QColor fill;
    std::optional<QColor> border;
    QColor icon;
  };
  Look look() const;

 private:
  class Body;
  void refresh();

  QvIconDataPtr icon_;
  double bodySize_ = 44;
  double iconSize_ = 22;
  bool active_ = false;
  std::optional<QColor> color_;
  Body* body_ = nullptr;
};
