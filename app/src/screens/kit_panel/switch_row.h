#pragma once
// A labelled on/off row of a tool screen's panel: an optional colour dot, the title with an optional
// subtitle, and the switch mark. The whole row is one tap area; a tap reports the opposite of the value
// shown, and the row changes only when its owner gives it the new value.

#include <functional>
#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "design/src/widgets/qv_switch_mark.h"
#include "design/src/widgets/qv_tap_area.h"

class QvStyledText;

namespace quorvel {

class SwitchRow : public QvTapArea {
  Q_OBJECT

 public:
  struct State {
    QString title;
    std::optional<QString> subtitle;
    bool value = false;
    std::function<void(bool)> onChanged;
    std::optional<QColor> dot;
  };

  explicit SwitchRow(State state, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  QvSwitchMark* mark() const { return mark_; }

 private:
  class Body;

  State state_;
  Body* body_ = nullptr;
  QWidget* dot_ = nullptr;
  QvStyledText* title_ = nullptr;
  QvStyledText* subtitle_ = nullptr;
  QvSwitchMark* mark_ = nullptr;
};

}  // namespace quorvel
