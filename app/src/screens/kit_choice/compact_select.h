#pragma once
// The compact drop-down of forms and settings cards: one choice among labelled values.

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>
#include <QWidget>

class QvTapArea;

namespace quorvel {

// A compact drop-down: a 36 px bordered field of the deep tone, centred in a 44 px box of the given
// width, showing the chosen option's label (one line, cut with "…") and a chevron. A tap opens the
// options as a menu inside the window; picking one calls onChanged with its value. Values travel as
// QVariants compared by their own equality; the page reads back its own type.
class CompactSelect : public QWidget {
  Q_OBJECT

 public:
  using Option = std::pair<QVariant, QString>;

  CompactSelect(QVariant value, std::vector<Option> options, std::function<void(const QVariant&)> onChanged,
                const QString& label, int width, QWidget* parent = nullptr);

  void setValue(const QVariant& value);
  const QVariant& value() const { return value_; }
  // The label shown: the chosen option's, empty when none is chosen.
  QString shownLabel() const;
  QvTapArea* field() const { return field_; }
  // Opens the menu as a tap would. onChanged must not throw: pages hand over a guarded callback.
  void openMenu();

 private:
  QVariant value_;
  std::vector<Option> options_;
  std::function<void(const QVariant&)> onChanged_;
  QvTapArea* field_ = nullptr;
};

}  // namespace quorvel
