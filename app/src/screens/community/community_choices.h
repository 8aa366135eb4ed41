#pragma once
// The choosing controls of the community pages: the filter pill, the underlined tabs and the radio card.
// They keep no state: each shows what it is given and reports taps through its callback, which must not
// throw (pages hand over guarded callbacks).

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>
#include <QWidget>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

// A 36 px pill, 14 px in from each side, the label in 13 px; selected: accent fill at alpha 36, accent
// border at 115 and accent label; otherwise the border tone, soft label, card fill while hovered.
class FilterPill : public QvTapArea {
  Q_OBJECT

 public:
  FilterPill(const QString& label, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);
};

// A sideways-scrolling row of 48 px tabs over a one-pixel line; each tab is keyed keyPrefix + "-" + its
// label and calls onSelect with its value; the selected one is semi-bold over a 2 px accent underline.
// Values travel as QVariants compared by their own equality.
class UnderlineTabs : public QWidget {
  Q_OBJECT

 public:
  using Item = std::pair<QVariant, QString>;

  UnderlineTabs(std::vector<Item> items, QVariant selected, std::function<void(const QVariant&)> onSelect,
                const QString& keyPrefix, QWidget* parent = nullptr);

  const std::vector<QvTapArea*>& tabs() const { return tabs_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QvTapArea*> tabs_;
};

// A card with a radio dot, the title and an optional trailing text on one row and the description
// below; pressable only when enabled (a disabled card still shows its selection).
class RadioCard : public QvTapArea {
  Q_OBJECT

 public:
  struct Content {
    bool selected = false;
    QString title;
    std::optional<QString> trailing;
    std::optional<QString> description;
    bool monoTrailing = false;
    bool compact = false;
    bool enabled = true;
  };

  RadioCard(Content content, std::function<void()> onTap, QWidget* parent = nullptr);

  // Shows new content in place, pressable through onTap while enabled.
  void setContent(Content content, std::function<void()> onTap);
  const Content& content() const { return content_; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Content content_;
};

}  // namespace quorvel
