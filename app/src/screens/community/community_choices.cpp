/*
 * Sizes and paints three choosing controls and passes their taps on to the callbacks they were
 * given. The pill and the tabs are settled at construction: their widths are measured from the
 * label, and the drawing goes to a QvTapFace as a lambda. The radio card can be refilled through
 * setContent, paints itself and derives its height from its width. heightForWidth and
 * RadioCard::paintEvent repeat the same paddings and gaps, so a change to one needs the same
 * change in the other.
 */
#include "app/src/screens/community/community_choices.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>

#include "app/src/screens/community/community_look.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {


namespace {

constexpr int kPillHeight = 36;
constexpr int kPillPadding = 14;
constexpr int kTabHeight = 48;
constexpr int kTabPadding = 16;
constexpr double kCardRadius = 10;
constexpr int kCardInset = 14;
constexpr double kDot = 18;
constexpr int kDotGap = 12;
constexpr int kMinCompactHeight = 56;

// Rounded up, since a width cut down to whole pixels could be too narrow for the text: 61.2 gives
// 62.
int textWidth(const QString& text, const QvTextStyle& style) { return static_cast<int>(std::ceil(QvText::measure(text, style).width())); }

QvTextStyle pillStyle() { return QvType::bodySmall().withSize(13); }
QvTextStyle tabStyle(bool selected) { return QvType::bodySmall().withWeight(selected ? 600 : 500); }
QvTextStyle cardTitleStyle() { return QvType::body().withWeight(600); }
QvTextStyle trailingStyle(bool mono) { return mono ? QvType::mono15().withWeight(600) : QvType::caption().withSize(12); }
QvTextStyle descriptionStyle() { return QvType::caption().withHeight(1.5); }

}  // namespace

FilterPill::FilterPill(const QString& label, bool selected, std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  setSemanticLabel(label);
  setToggled(selected);
  setMinSize({44, 44});
  setBorderRadius(kPillHeight / 2.0);
  // A label measuring 61.2 gives a pill of 2 * 14 + 62 = 90 px.
  const int width = 2 * kPillPadding + textWidth(label, pillStyle());
  // The face is 36 px high inside a tap area of at least 44. Label and selection are captured by
  // copy because the lambda paints after the constructor's arguments are gone.
  new QvTapFace(this, width, kPillHeight, [label, selected](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    // Moves the edges to pixel centres, where a thin outline stays sharp: a box 90 px wide is
    // drawn from 0.5 to 89.5.
    const QRectF pill = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
      QvPainting::roundedBox(painter, pill, 9999, CommunityTones::at(CommunityTones::kAccent, 36), CommunityTones::at(CommunityTones::kAccent, 115));
    } else {
      QvPainting::roundedBox(painter, pill, 9999, state.hovered ? CommunityTones::card() : QColor(Qt::transparent), CommunityTones::border());
    }
    QvText::draw(painter, box, label, pillStyle(), selected ? CommunityTones::accent() : CommunityTones::soft(), QvTextOptions::oneLine(Qt::AlignHCenter));
  });
  setOnTap(std::move(onTap));
}

UnderlineTabs::UnderlineTabs(std::vector<Item> items, QVariant selected, std::function<void(const QVariant&)> onSelect,
                             const QString& keyPrefix, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  // The free pixel at the bottom is where paintEvent draws the line; without it the strip would
  // lie over the line.
  layout->setContentsMargins(0, 0, 0, 1);
  auto* strip = new QvScrollStrip(Qt::Horizontal);
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  for (const auto& [value, label] : items) {
    // Items with equal values would all show as selected, and a selected value that matches no
    // item leaves every tab plain.
    const bool isSelected = value == selected;
    auto* tab = new QvTapArea;
    tab->setObjectName(keyPrefix + QLatin1Char('-') + label);
    tab->setSemanticLabel(label);
    tab->setSelected(isSelected);
    tab->setMinSize({44, 44});
    // One style both measures and draws the label, so the heavier weight of the selected tab is
    // already counted in its width.
    const QvTextStyle style = tabStyle(isSelected);
    new QvTapFace(tab, 2 * kTabPadding + textWidth(label, style), kTabHeight,
                  [label, style, isSelected](QPainter& painter, const QRectF& box, const QvInteraction&) {
                    // The label's box ends 2 px early for unselected tabs too, so all labels sit
                    // at the same height whether or not the underline is there.
                    QvText::draw(painter, box.adjusted(0, 0, 0, -2), label, style, isSelected ? CommunityTones::text() : CommunityTones::muted(),
                                 QvTextOptions::oneLine(Qt::AlignHCenter));
                    if (isSelected) painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), CommunityTones::accent());
                  });
    // Each tab holds its own copy of the callback and its value, as items ends with the
    // constructor.
    tab->setOnTap([onSelect, value] { onSelect(value); });
    tabs_.push_back(tab);
    rowLayout->addWidget(tab);
  }
  // The stretch takes the spare width, so a few tabs stay together at the left instead of
  // spreading out.
  rowLayout->addStretch(1);
  strip->setContent(row);
  strip->setFixedHeight(kTabHeight);
  layout->addWidget(strip);
}

void UnderlineTabs::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
}

RadioCard::RadioCard(Content content, std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  setMinSize({44, 44});
  setBorderRadius(kCardRadius);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // The first content takes the same path as later ones, so label, toggle state and tap callback
  // are set in one place.
  setContent(std::move(content), std::move(onTap));
  connect(this, &QvTapArea::interactionChanged, this, qOverload<>(&QWidget::update));
}

void RadioCard::setContent(Content content, std::function<void()> onTap) {
  // Moved into the member first; the lines below must read content_, because the parameter is now
  // moved from.
  content_ = std::move(content);
  setSemanticLabel(content_.title);
  setToggled(content_.selected);
  // A disabled card is not pressable; it still shows its selection.
  setOnTap(content_.enabled ? std::move(onTap) : std::function<void()>());
  // A new description or compact flag can change the height, so the layout has to ask
  // heightForWidth again; update() alone would only repaint at the old size.
  updateGeometry();
  update();
}

// With a title line of 24 px and nothing else, a normal card is 24 + 2 * 14 = 52 high; a compact
// one comes to 24 + 2 * 8 = 40 and is raised to 56.
int RadioCard::heightForWidth(int width) const {
  const int padding = content_.compact ? 8 : 14;
  // The width left for text: 320 - 28 - 18 - 12 = 262. The floor of 1 keeps a very narrow card
  // from measuring with a zero or negative width.
  const double column = std::max(1.0, width - 2.0 * kCardInset - kDot - kDotGap);
  double height = cardTitleStyle().lineHeightPx();
  if (content_.trailing) height = std::max(height, trailingStyle(content_.monoTrailing).lineHeightPx());
  if (content_.description) height += 4 + QvText::measure(*content_.description, descriptionStyle(), column).height();
  int total = static_cast<int>(std::ceil(height)) + 2 * padding;
  if (content_.compact) total = std::max(total, kMinCompactHeight);
  return std::max(total, 44);
}

QSize RadioCard::sizeHint() const { return {320, heightForWidth(320)}; }

void RadioCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (content_.selected) {
    QvPainting::roundedBox(painter, box, kCardRadius, CommunityTones::at(CommunityTones::kAccent, 26), CommunityTones::at(CommunityTones::kAccent, 140));
  } else {
    QvPainting::roundedBox(painter, box, kCardRadius, CommunityTones::card(), CommunityTones::border());
  }
  const int padding = content_.compact ? 8 : 14;
  // The dot: centred when compact, else at the top, one pixel down.
  const double dotTop = content_.compact ? (height() - kDot) / 2 : padding + 1;
  const QRectF dot(kCardInset, dotTop, kDot, kDot);
  const double ring = content_.selected ? 5 : 1.5;
  painter.setPen(QPen(content_.selected ? CommunityTones::accent() : CommunityTones::muted(), ring));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so the path moves in by half the ring to keep the outer diameter
  // at 18. Selected, the 5 px ring leaves a hole of 8; unselected, the 1.5 px ring leaves 15.
  painter.drawEllipse(dot.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));

  // From here to right is the column heightForWidth measured: at a width of 320, from 44 to 306,
  // again 262.
  const double left = kCardInset + kDot + kDotGap;
  const double right = width() - kCardInset;
  const double titleHeight = std::max(cardTitleStyle().lineHeightPx(),
                                      content_.trailing ? trailingStyle(content_.monoTrailing).lineHeightPx() : 0.0);
  double top = padding;
  // Only a compact card without a description centres its title row: at a height of 56 and a row
  // of 24 it starts at 16. With a description the row stays at the padding, leaving room below.
  if (content_.compact && !content_.description) top = (height() - titleHeight) / 2;
  double titleRight = right;
  if (content_.trailing) {
    const QvTextStyle style = trailingStyle(content_.monoTrailing);
    // The trailing text keeps its full width and the title gets the rest: with right at 306 and a
    // trailing width of 60, it starts at 246 and the title ends at 238, 8 px before it.
    const double w = QvText::measure(*content_.trailing, style).width();
    QvText::draw(painter, QRectF(right - w, top, w, titleHeight), *content_.trailing, style,
                 content_.monoTrailing ? CommunityTones::text() : CommunityTones::muted(), QvTextOptions::oneLine().uncut());
    titleRight = right - w - 8;
  }
  QvText::draw(painter, QRectF(left, top, std::max(0.0, titleRight - left), titleHeight), content_.title, cardTitleStyle(),
               CommunityTones::text(), QvTextOptions::oneLine());
  if (content_.description) {
    QvText::draw(painter, QRectF(left, top + titleHeight + 4, right - left, height()), *content_.description,
                 descriptionStyle(), CommunityTones::soft());
  }
}

}  // namespace quorvel
