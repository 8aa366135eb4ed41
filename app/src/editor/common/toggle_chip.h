#pragma once
// An on/off chip of the editor's bars and panels: a rounded box with an optional icon and a label,
// tinted in the accent colour while on, dimmed without an action. The toggled state is exposed to
// accessibility.

#include <functional>

#include <QString>

#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class ToggleChip final : public QvTapArea {
  Q_OBJECT

 public:
  ToggleChip(const QString& label, bool on, std::function<void()> onTap, QvIconDataPtr icon = nullptr,
             double height = 36, bool compact = false, QWidget* parent = nullptr);

  // Updates in place (the chip keeps focus and hover).
  void setOn(bool on);
  bool isOn() const { return on_; }
  // A label that counts or names something live ("Lớp (3)"); updated in place.
  void setLabel(const QString& label);
  const QString& label() const { return label_; }

 private:
  class Face;

  QString label_;
  bool on_;
  QvIconDataPtr icon_;
  double height_;
  bool compact_;
  Face* face_;
};

}  // namespace quorvel
