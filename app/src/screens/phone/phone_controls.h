#pragma once
// The small controls of the phone pages: the page title, the filter chip and the pill search field.

#include <functional>

#include <QString>
#include <QWidget>

#include "design/src/widgets/qv_tap_area.h"

class QvSearchField;

namespace quorvel {

// The title at 24 px, bold, line height 1.25, in the primary text tone.
class PhoneTitle : public QWidget {
  Q_OBJECT

 public:
  explicit PhoneTitle(const QString& text, QWidget* parent = nullptr);
};

// A 36 px pill with the label (13 px) centred; selected: accent tint, accent border and label.
class PhoneChip : public QvTapArea {
  Q_OBJECT

 public:
  // onTap must not throw: pages hand over a guarded callback.
  PhoneChip(const QString& label, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);

  // Shows the chip selected or not, in place.
  void choose(bool selected);
};

// The 44 px search pill: the search icon and a borderless line that reports every change of its text.
// The line carries the key and the spoken label "Tìm dự án"; there is no submit and no clear button.
class PhoneSearchField : public QWidget {
  Q_OBJECT

 public:
  // onChanged must not throw: pages hand over a guarded callback.
  PhoneSearchField(const QString& hint, std::function<void(const QString&)> onChanged, const QString& key,
                   QWidget* parent = nullptr);

  QvSearchField* field() const { return field_; }

 private:
  QvSearchField* field_ = nullptr;
};

}  // namespace quorvel
