/*
 * Builds the navigation of the settings pages in two shapes from the same entries: a vertical
 * sidebar, and a top bar with a row of chips. Both take the sections from SettingsSections, mark
 * the one that belongs to the given screen id, and report taps through the callbacks in Actions.
 * The entries copy what they need when they are built, so a panel shows a fixed page and has to be
 * built again for another one.
 */
#include "app/src/screens/settings/settings_navigation.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The painted face is 36 high, while the tap areas ask for at least 44 x 44, so an entry can be
// hit a little outside its visible box.
constexpr int kEntryHeight = 36;
constexpr double kEntryRadius = 6;
constexpr int kChipPadding = 14;
constexpr int kRowPadding = 12;
constexpr int kNavPadding = 12;
constexpr int kBackIcon = 18;
// One text serves as the accessible label, the measured width and the painted label; the button's
// width fits only while these stay the same.
const QString kBackLabel = u"Về trình vẽ"_s;

QvTextStyle entryStyle(bool active) {
  return QvType::bodySmall().withSize(14).withWeight(active ? 500 : 400);
}

// A panel on the sidebar tone with an optional line on its right or at its bottom.
class NavPanel : public QWidget {
 public:
  NavPanel(bool lineRight, bool lineBottom) : lineRight_(lineRight), lineBottom_(lineBottom) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    const QColor line = QColor::fromRgba(QvColors::divider);
    // The line is painted inside the panel, on its last pixel column or row, so the layouts on top
    // must leave that pixel free.
    if (lineRight_) painter.fillRect(QRect(width() - 1, 0, 1, height()), line);
    if (lineBottom_) painter.fillRect(QRect(0, height() - 1, width(), 1), line);
  }

 private:
  bool lineRight_;
  bool lineBottom_;
};

}  // namespace

QvTapArea* SettingsNavigation::backButton(std::function<void()> onBack) {
  auto* area = new QvTapArea;
  area->setObjectName(ScreenIds::navKey(ScreenIds::kDesktop));
  area->setSemanticLabel(kBackLabel);
  area->setMinSize({44, 44});
  area->setBorderRadius(kEntryRadius);
  const QvTextStyle style = entryStyle(false);
  // Padding on both sides, the icon, a gap of 6 and the text rounded up: a text 70.2 wide gives 24
  // + 18 + 6 + 71 = 119. Rounding down could leave the one-line text a fraction too little room.
  const int width = kRowPadding * 2 + kBackIcon + 6 + static_cast<int>(std::ceil(QvText::measure(kBackLabel, style).width()));
  new QvTapFace(area, width, kEntryHeight, [style](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    if (state.hovered) QvPainting::roundedBox(painter, box, kEntryRadius, QColor::fromRgba(QvColors::raised));
    const QColor ink = QColor::fromRgba(QvColors::text);
    // The shift for the icon is undone by restore(); without it the label below would be drawn
    // displaced as well.
    painter.save();
    painter.translate(box.left() + kRowPadding, box.center().y() - kBackIcon / 2.0);
    QvIconPainter(QvIcons::chevronLeft(), ink, QvIcons::chevronLeft()->strokeWidth()).paint(painter, QSizeF(kBackIcon, kBackIcon));
    painter.restore();
    // The text starts after padding, icon and gap, 12 + 18 + 6 = 36 px from the left, matching the
    // sum used for the width.
    const QRectF text = box.adjusted(kRowPadding + kBackIcon + 6, 0, 0, 0);
    QvText::draw(painter, text, kBackLabel, style, ink, QvTextOptions::oneLine());
  });
  area->setOnTap(std::move(onBack));
  return area;
}

QvTapArea* SettingsNavigation::entry(const SettingsSection& section, const QString& frameScreenId, bool chip,
                                     std::function<void(const SettingsSection&)> onSection) {
  const bool active = SettingsSections::isActive(section, frameScreenId);
  auto* area = new QvTapArea;
  area->setObjectName(SettingsSections::keyOf(section, frameScreenId));
  area->setSemanticLabel(section.label);
  area->setMinSize({44, 44});
  area->setBorderRadius(kEntryRadius);
  area->setSelected(active);
  const QvTextStyle style = entryStyle(active);
  // A chip is as wide as its own text plus padding, measured in the style it is painted with,
  // since the active entry is heavier. A text 50.3 wide gives 28 + 51 = 79. A sidebar row is not
  // measured and passes 0.
  const int width = chip ? kChipPadding * 2 + static_cast<int>(std::ceil(QvText::measure(section.label, style).width())) : 0;
  const QString label = section.label;
  new QvTapFace(area, width, kEntryHeight, [style, active, chip, label](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    // The active look comes first, so hovering over the active entry changes nothing.
    if (active) {
      QvPainting::roundedBox(painter, box, kEntryRadius, QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha));
    } else if (state.hovered) {
      QvPainting::roundedBox(painter, box, kEntryRadius, QColor::fromRgba(QvColors::raised));
    }
    const QColor ink = QColor::fromRgba(active ? QvColors::accent : QvColors::text);
    // A chip centres its text in the whole box because its width already includes the padding; a
    // sidebar row is left-aligned and needs the inset.
    const QRectF text = chip ? box : box.adjusted(kRowPadding, 0, -kRowPadding, 0);
    QvText::draw(painter, text, label, style, ink, QvTextOptions::oneLine(chip ? Qt::AlignHCenter : Qt::AlignLeft));
  });
  // The active entry is the page shown: a tap on it does nothing.
  if (!active) area->setOnTap([onSection = std::move(onSection), section] { onSection(section); });
  return area;
}

QWidget* SettingsNavigation::sidebar(const QString& frameScreenId, const Actions& actions, bool withLine) {
  auto* panel = new NavPanel(withLine, false);
  auto* outer = new QVBoxLayout(panel);
  // One pixel on the right is kept free for the divider when there is one; otherwise the scrolling
  // content would cover it.
  outer->setContentsMargins(0, 0, withLine ? 1 : 0, 0);
  auto* strip = new QvScrollStrip(Qt::Vertical);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(kNavPadding, kNavPadding, kNavPadding, kNavPadding);
  layout->setSpacing(2);
  // The back button sits inside the scrolling column, so it scrolls away with the entries. In
  // topBar() it stays outside the strip and remains in place.
  layout->addWidget(backButton(actions.onBack), 0, Qt::AlignLeft);
  layout->addSpacing(8);
  for (const SettingsSection& section : SettingsSections::all()) {
    layout->addWidget(entry(section, frameScreenId, false, actions.onSection));
  }
  layout->addStretch(1);
  strip->setContent(column);
  outer->addWidget(strip);
  return panel;
}

QWidget* SettingsNavigation::topBar(const QString& frameScreenId, const Actions& actions) {
  auto* panel = new NavPanel(false, true);
  auto* row = new QHBoxLayout(panel);
  // The bottom margin is one larger than the top for the divider line: 4 + 44 + 4, plus 1 for the
  // line, makes a bar 53 high around a 44 px row.
  row->setContentsMargins(kNavPadding, 4, kNavPadding, 5);
  row->setSpacing(8);
  row->addWidget(backButton(actions.onBack));
  auto* strip = new QvScrollStrip(Qt::Horizontal);
  auto* chips = new QWidget;
  auto* chipRow = new QHBoxLayout(chips);
  chipRow->setContentsMargins(0, 0, 0, 0);
  chipRow->setSpacing(6);
  for (const SettingsSection& section : SettingsSections::all()) {
    chipRow->addWidget(entry(section, frameScreenId, true, actions.onSection));
  }
  chipRow->addStretch(1);
  strip->setContent(chips);
  // Equal to the minimum tap height of the chips, so the strip does not cut into their tap areas.
  strip->setFixedHeight(44);
  row->addWidget(strip, 1);
  return panel;
}

}  // namespace quorvel
