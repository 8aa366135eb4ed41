#pragma once
// The blocks the settings pages share: the page heading, the card with its title row, and the compact
// drop-down choice.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPainter;
class QRectF;
class QvButton;
class QvTapArea;

namespace quorvel {

// The box of a choice tile (a tablet, a conflict version), corner radius 8: selected, the accent at 10 %
// behind a border of the accent at 55 %; otherwise fill behind a border of the dim tone while hovered
// and the border tone else.
void paintSettingsChoice(QPainter& painter, const QRectF& box, bool selected, bool hovered, const QColor& fill);

// The title in 26 bold over the subtitle in 13 muted, both left-aligned.
class SettingsHeading : public QWidget {
  Q_OBJECT

 public:
  SettingsHeading(const QString& title, const QString& subtitle, QWidget* parent = nullptr);
};

// A card title: 15, semi-bold, in the text tone.
class SettingsCardTitle : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsCardTitle(const QString& title, QWidget* parent = nullptr);
};

// A rounded card on the card surface with a one-pixel border, as tall as its content: the title row (the
// title, then the action button when given), gap, then the child at the full inner width.
class SettingsCard : public QWidget {
  Q_OBJECT

 public:
  struct Parts {
    std::optional<QString> title;
    QvButton* action = nullptr;  // shown right of the title; the card takes ownership
    QWidget* child = nullptr;    // the card takes ownership
    std::optional<QColor> borderColor;  // none: the theme's border tone
    int gap = 12;
  };

  explicit SettingsCard(Parts parts, QWidget* parent = nullptr);

  QColor borderColor() const { return border_; }
  void setBorderColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_;
};

// A compact drop-down: a 36 px bordered field of the deep tone, centred in a 44 px box of the given
// width, showing the chosen option's label (one line, cut with "…") and a chevron. A tap opens the
// options as a menu inside the window; picking one calls onChanged with its value. Values travel as
// QVariants compared by their own equality; the page reads back its own type.
class SettingsSelect : public QWidget {
  Q_OBJECT

 public:
  using Option = std::pair<QVariant, QString>;

  SettingsSelect(QVariant value, std::vector<Option> options, std::function<void(const QVariant&)> onChanged,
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
