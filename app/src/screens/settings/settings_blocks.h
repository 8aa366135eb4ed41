#pragma once
// The blocks the settings pages share: the page heading and the card with its title row. Their drop-down
// is the kits' CompactSelect.

#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;
class QRectF;
class QvButton;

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

}  // namespace quorvel
