/*
 * Builds the pen page's widgets once and afterwards only feeds and rearranges them. setState()
 * brings the settings and the callbacks, setReadings() the live pen values, and setContentWidth()
 * the width that decides which cards stand side by side. An input does not store its value here:
 * it calls a callback in state_, and the owner answers with a new setState(). Because
 * setReadings() draws the curve from state_, it has to follow the setState() that brought new
 * settings.
 */
#include "app/src/screens/settings/tablet_settings_view.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>

#include "app/src/screens/kit_choice/compact_select.h"
#include "app/src/screens/settings/settings_blocks.h"
#include "core/src/util/decimal.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 12;
constexpr int kSectionGap = 16;
constexpr int kCardPadding = 18;  // SettingsCard's inner margin
constexpr int kTabletHeight = 96;
// Width to height of a readout tile; sizePad() derives the tile height from it.
constexpr double kStatAspect = 5.4;
constexpr int kStatGap = 8;
// Limits in pixels for the side of one test pad cell, applied in sizePad().
constexpr double kMinCell = 4;
constexpr double kMaxCell = 10;
const QStringList kDrivers{u"Windows Ink"_s, u"Wintab (Wacom)"_s, u"Tự động"_s};
const QStringList kMonitors{u"Màn hình 1 · 2560×1440"_s, u"Cintiq 16 · 1920×1080"_s};

QvTextStyle muted(int size = 12) { return QvType::bodySmall().withSize(size).withColor(QColor::fromRgba(QvColors::textMuted)); }

// Each text serves as both value and label, so a select's value can be handed on as plain text and
// set again from the stored text.
std::vector<CompactSelect::Option> textOptions(const QStringList& texts) {
  std::vector<CompactSelect::Option> options;
  for (const QString& text : texts) options.emplace_back(text, text);
  return options;
}

// The label takes all spare width and the control keeps its own, which lines the controls up at
// the right edge. The row's size hint is later used by rowsFitHalfOf().
QWidget* labelledRow(const QString& label, QWidget* control) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kGap);
  layout->addWidget(new QvStyledText(label, QvType::bodySmall().withColor(QColor::fromRgba(QvColors::text))), 1,
                    Qt::AlignVCenter);
  layout->addWidget(control, 0, Qt::AlignVCenter);
  return row;
}

QBoxLayout* bareBox(QBoxLayout::Direction direction, QWidget* owner, int spacing) {
  auto* layout = new QBoxLayout(direction, owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// A tablet of the list: a dot (green when connected), the name, the connection line and the state.
QvTapArea* tabletCard(const TabletDevice& tablet, int index, std::function<void(int)> onTap) {
  auto* area = new QvTapArea;
  area->setObjectName(u"tablet-"_s + QString::number(index));
  area->setSemanticLabel(tablet.name);
  area->setMinSize({44, 44});
  area->setBorderRadius(8);
  // The tablet's texts are copied into the painter when the card is built, while the selection is
  // read at each paint. Selecting another card therefore needs a repaint but no new card.
  new QvTapFace(area, 0, kTabletHeight, [area, tablet](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintSettingsChoice(painter, box, area->selected().value_or(false), state.hovered, QColor::fromRgba(QvColors::raised));
    const QColor tone = QColor::fromRgba(tablet.connected ? QvColors::success : QvColors::textDisabled);
    // The 12 px insets leave 72 of the 96 px height. The three lines end at 20, 44 and 66 px, so
    // they fit, and the dot's centre at 10 px sits level with the middle of the name.
    const QRectF inner = box.adjusted(14, 12, -14, -12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone);
    painter.drawEllipse(QPointF(inner.left() + 4, inner.top() + 10), 4, 4);
    const QvTextOptions line = QvTextOptions::oneLine();
    QvText::draw(painter, QRectF(inner.left() + 16, inner.top(), inner.width() - 16, 20), tablet.name,
                 QvType::bodySmall().withSize(14).withWeight(600).withColor(QColor::fromRgba(QvColors::textStrong)), line);
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 26, inner.width(), 18), tablet.detail,
                 QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)), line);
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 48, inner.width(), 18), tablet.state,
                 muted().withColor(tablet.connected ? tone : QColor::fromRgba(QvColors::textMuted)), line);
  });
  area->setOnTap([onTap, index] {
    if (onTap) onTap(index);
  });
  return area;
}

}  // namespace

// One readout: the label cut with "…" on the left, the value in mono on the right, on the deep tone.
class TabletSettingsView::StatTile : public QWidget {
 public:
  // The key becomes the object name, by which statText() finds the tile.
  StatTile(const QString& key, QString label, QColor valueColor) : label_(std::move(label)), color_(valueColor) {
    setObjectName(key);
  }
  void setValue(const QString& value) {
    // Readings arrive with each pointer event, often with some values unchanged; returning here
    // spares those tiles a repaint and an accessibility update.
    if (value == value_) return;
    value_ = value;
    setAccessibleName(label_ + u": "_s + value_);
    update();
  }
  const QString& value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), 8, QColor::fromRgba(QvColors::inset));
    const QvTextStyle valueStyle = QvType::mono12().withColor(color_);
    // The value is measured first and the label gets the rest. In a tile 160 px wide the inner
    // width is 140; a value of 40 takes 41 with the spare pixel, and the label keeps 140 - 41 - 8
    // = 91. The label's width stops at 0 when the value needs everything.
    const double valueWidth = QvText::measure(value_, valueStyle).width() + 1;
    const QRectF inner = QRectF(rect()).adjusted(10, 0, -10, 0);
    QvText::draw(painter, QRectF(inner.right() - valueWidth, inner.top(), valueWidth, inner.height()), value_, valueStyle,
                 QvTextOptions::oneLine(Qt::AlignRight));
    QvText::draw(painter, QRectF(inner.left(), inner.top(), std::max(0.0, inner.width() - valueWidth - 8), inner.height()),
                 label_, muted(), QvTextOptions::oneLine());
  }

 private:
  QString label_;
  QColor color_;
  QString value_;
};

TabletSettingsView::TabletSettingsView(QWidget* parent) : QWidget(parent) {
  auto* column = bareBox(QBoxLayout::TopToBottom, this, kSectionGap);
  column->addWidget(new SettingsHeading(u"Bút & bảng vẽ điện tử"_s,
                                        u"Hỗ trợ Wacom, XP-Pen, Huion, Gaomon, Apple Pencil qua Sidecar và S Pen. "
                                        u"Mỗi thiết bị giữ cài đặt riêng."_s));
  tabletsHost_ = new QWidget;
  new QvWrapLayout(kGap, kGap, tabletsHost_);
  // The host can change width while the content width stays the same, so its resizes are watched
  // to size the cards again.
  tabletsHost_->installEventFilter(this);
  column->addWidget(tabletsHost_);

  auto* body = new QWidget;
  main_ = bareBox(QBoxLayout::TopToBottom, body, kSectionGap);
  auto* settingsColumn = new QWidget;
  auto* settingsLayout = bareBox(QBoxLayout::TopToBottom, settingsColumn, kSectionGap);
  curveCard_ = buildCurveCard();
  settingsLayout->addWidget(curveCard_);
  auto* cards = new QWidget;
  cardsRow_ = bareBox(QBoxLayout::TopToBottom, cards, kSectionGap);
  cardsRow_->addWidget(buildButtonsCard(), 1);
  cardsRow_->addWidget(buildMappingCard(), 1);
  settingsLayout->addWidget(cards);
  main_->addWidget(settingsColumn, 1, Qt::AlignTop);
  padCard_ = buildPadCard();
  main_->addWidget(padCard_, 0, Qt::AlignTop);
  column->addWidget(body);
  // Must stay last: it arranges and measures widgets that the build methods above create. It gives
  // the page a valid layout before the frame reports a real width.
  setContentWidth(kPadBesideFrom);
}

// Puts the plot and the pressure controls into one split, whose direction setContentWidth() turns
// when the card gets narrow. The initial slider and driver values last until the first setState().
QWidget* TabletSettingsView::buildCurveCard() {
  auto* left = new QWidget;
  auto* leftLayout = bareBox(QBoxLayout::TopToBottom, left, kGap);
  leftLayout->addWidget(new SettingsCardTitle(u"Đường cong áp lực"_s));
  plot_ = new PressureCurvePlot;
  // The callback is looked up in state_ at the time of the drag, so it can be connected before any
  // state has been set. The same holds for the other inputs of this view.
  plot_->setOnDrag([this](double x, double y) {
    callCopy(state_.onDragCurve, x, y);
  });
  leftLayout->addWidget(plot_, 0, Qt::AlignLeft);
  leftLayout->addStretch(1);

  auto* right = new QWidget;
  auto* rightLayout = bareBox(QBoxLayout::TopToBottom, right, kGap);
  std::vector<QvSegment> presetSegments;
  // The segment value is the preset as an int, which the change handler casts back.
  for (PressurePreset preset : kPressurePresets) presetSegments.push_back({QVariant::fromValue(static_cast<int>(preset)), PressurePresets::label(preset), {}});
  presets_ = new QvSegmented(presetSegments, QVariant(), 40);
  presets_->setObjectName(u"pen-presets"_s);
  // A preset sends nothing but its gamma, through the same callback as the slider. Which segment
  // is lit is then decided by setState() from the settings that come back.
  presets_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onGamma, PressurePresets::gamma(static_cast<PressurePreset>(value.toInt())));
  });
  rightLayout->addWidget(presets_);
  gamma_ = new QvSlider(u"Độ cứng ngòi"_s, 1.0, PenCurve::kMinGamma, PenCurve::kMaxGamma, 210,
                        [](double g) { return u"γ "_s + QString::number(g, 'f', 2); });
  gamma_->setObjectName(u"pen-gamma"_s);
  gamma_->setOnChanged([this](double g) {
    callCopy(state_.onGamma, g);
  });
  rightLayout->addWidget(gamma_);
  threshold_ = new QvSlider(u"Ngưỡng bắt đầu nét"_s, 4, 0, 30, 30,
                            [](double t) { return QString::number(std::lround(t)) + u"%"_s; });
  threshold_->setObjectName(u"pen-threshold"_s);
  // The slider works in doubles; this rounds as its label does, so 3.6 is shown as 4% and also
  // sent as 4.
  threshold_->setOnChanged([this](double t) {
    callCopy(state_.onThreshold, static_cast<int>(std::lround(t)));
  });
  rightLayout->addWidget(threshold_);
  driver_ = new CompactSelect(
      kDrivers.first(), textOptions(kDrivers),
      [this](const QVariant& value) {
        callCopy(state_.onDriver, value.toString());
      },
      u"Giao tiếp driver"_s, 138);
  driver_->setObjectName(u"pen-driver"_s);
  rightLayout->addWidget(labelledRow(u"Giao tiếp driver"_s, driver_));

  auto* split = new QWidget;
  curveSplit_ = bareBox(QBoxLayout::LeftToRight, split, 24);
  curveSplit_->addWidget(left, 0, Qt::AlignTop);
  curveSplit_->addWidget(right, 1, Qt::AlignTop);
  return new SettingsCard({std::nullopt, nullptr, split, std::nullopt, 12});
}

// Builds one labelled select per pen button from a table. The table's order is a contract with
// setState(), which fills buttons_ by position: upper, lower, eraser.
QWidget* TabletSettingsView::buildButtonsCard() {
  struct Row {
    const char16_t* key;
    const char16_t* label;
    PenButton button;
  };
  static const Row rows[] = {{u"pen-upper", u"Nút bên trên", PenButton::upper},
                             {u"pen-lower", u"Nút bên dưới", PenButton::lower},
                             {u"pen-eraser", u"Đầu tẩy", PenButton::eraser}};
  auto* child = new QWidget;
  auto* layout = bareBox(QBoxLayout::TopToBottom, child, 4);
  QStringList actions;
  for (const QString& action : PenSettings::actions()) actions << action;
  for (const Row& row : rows) {
    const PenButton button = row.button;
    auto* select = new CompactSelect(
        QVariant(), textOptions(actions),
        [this, button](const QVariant& value) {
          callCopy(state_.onButton, button, value.toString());
        },
        QString::fromUtf16(row.label), 128);
    select->setObjectName(QString::fromUtf16(row.key));
    buttons_.push_back(select);
    // Collected so that rowsFitHalfOf() can check whether this card fits in half the column. A
    // wide row left out of the list could be squeezed when the cards stand side by side.
    halfCardRows_.push_back(labelledRow(QString::fromUtf16(row.label), select));
    layout->addWidget(halfCardRows_.back());
  }
  // Takes up spare height, keeping the rows at the top of the card.
  layout->addStretch(1);
  return new SettingsCard({u"Nút trên bút"_s, nullptr, child, std::nullopt, 12});
}

// The monitor row joins halfCardRows_, while the mapping segments stay out of it because
// rowsFitHalfOf() asks them for the width of their uncut labels instead.
QWidget* TabletSettingsView::buildMappingCard() {
  auto* child = new QWidget;
  auto* layout = bareBox(QBoxLayout::TopToBottom, child, kGap);
  std::vector<QvSegment> segments;
  for (PenMapping mapping : kPenMappings) segments.push_back({QVariant::fromValue(static_cast<int>(mapping)), PenMappings::label(mapping), {}});
  mapping_ = new QvSegmented(segments, QVariant(), 40);
  mapping_->setObjectName(u"pen-mapping"_s);
  mapping_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onMapping, static_cast<PenMapping>(value.toInt()));
  });
  layout->addWidget(mapping_);
  monitor_ = new CompactSelect(
      kMonitors.first(), textOptions(kMonitors),
      [this](const QVariant& value) {
        callCopy(state_.onMonitor, value.toString());
      },
      u"Màn hình"_s, 186);
  monitor_->setObjectName(u"pen-monitor"_s);
  halfCardRows_.push_back(labelledRow(u"Màn hình"_s, monitor_));
  layout->addWidget(halfCardRows_.back());
  layout->addWidget(new QvStyledText(u"\"Chỉ canvas\" giúp vẽ pixel chính xác hơn: cả mặt bảng vẽ ứng với vùng canvas."_s, muted()));
  layout->addStretch(1);
  return new SettingsCard({u"Vùng ánh xạ"_s, nullptr, child, std::nullopt, 12});
}

QWidget* TabletSettingsView::buildPadCard() {
  auto* child = new QWidget;
  auto* layout = bareBox(QBoxLayout::TopToBottom, child, kGap);
  padFrame_ = new QWidget;
  padFrame_->setObjectName(u"pen-pad-frame"_s);
  auto* frameLayout = bareBox(QBoxLayout::TopToBottom, padFrame_, 0);
  // The one pixel left free around the pad shows the frame's background, which makes the border.
  // sizePad() takes these 2 px off the available width, so both must change together.
  frameLayout->setContentsMargins(1, 1, 1, 1);
  pad_ = new PenPadView;
  pad_->setOnPen([this](const PointerEvent& event, double x, double y) {
    callCopy(state_.onPen, event, x, y);
  });
  pad_->setOnCancel([this] {
    callCopy(state_.onPenCancel);
  });
  frameLayout->addWidget(pad_);
  // A plain child widget does not paint its palette background by itself; without this the border
  // colour set below would not appear.
  padFrame_->setAutoFillBackground(true);
  QPalette palette = padFrame_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(QvColors::border));
  padFrame_->setPalette(palette);
  layout->addWidget(padFrame_, 0, Qt::AlignLeft);

  statsGrid_ = new QWidget;
  auto* grid = new QGridLayout(statsGrid_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kStatGap);
  struct Stat {
    const char16_t* key;
    const char16_t* label;
    QRgb color;
  };
  // setReadings() addresses the tiles by their position here, so a new order needs the same change
  // there.
  static const Stat stats[] = {{u"stat-raw", u"Áp lực thô", QvColors::textStrong},
                               {u"stat-mapped", u"Sau đường cong", QvColors::accent},
                               {u"stat-tilt", u"Nghiêng X / Y", QvColors::textStrong},
                               {u"stat-pointer", u"Loại con trỏ", QvColors::textStrong}};
  for (int i = 0; i < 4; ++i) {
    auto* tile = new StatTile(QString::fromUtf16(stats[i].key), QString::fromUtf16(stats[i].label), QColor::fromRgba(stats[i].color));
    stats_.push_back(tile);
    // Fills two columns row by row: tiles 0 and 1 above, 2 and 3 below.
    grid->addWidget(tile, i / 2, i % 2);
  }
  layout->addWidget(statsGrid_);
  layout->addWidget(new QvStyledText(
      u"Nhấn nhẹ rồi mạnh dần: ô càng sáng là áp lực càng lớn. Lật bút để thử đầu tẩy."_s, muted()));

  auto* clear = new QvButton(u"Xoá"_s, QvButtonVariant::secondary, QvButtonSize::small);
  clear->setObjectName(u"pen-clear"_s);
  clear->setOnPressed([this] {
    callCopy(state_.onClearPad);
  });
  return new SettingsCard({u"Thử bút"_s, clear, child, std::nullopt, 12});
}

void TabletSettingsView::setState(State state) {
  const bool tabletsChanged = state.tablets.size() != state_.tablets.size();
  // Stored before the cards are rebuilt, as syncTablets() reads the list from state_.
  state_ = std::move(state);
  if (tabletsChanged) syncTablets();
  // A device index that matches no card leaves them all unselected. The explicit update is needed
  // because the card's painter reads the selection only when it paints.
  for (size_t i = 0; i < tabletCards_.size(); ++i) {
    tabletCards_[i]->setSelected(static_cast<int>(i) == state_.settings.deviceIndex());
    tabletCards_[i]->content()->update();
  }
  const PenSettings& s = state_.settings;
  const auto preset = s.preset();
  // A gamma that belongs to no preset gives an empty value, which matches none of the segments.
  presets_->setValue(preset ? QVariant::fromValue(static_cast<int>(*preset)) : QVariant());
  gamma_->setValue(s.gamma());
  threshold_->setValue(s.thresholdPercent());
  driver_->setValue(state_.driver);
  mapping_->setValue(QVariant::fromValue(static_cast<int>(s.mapping())));
  monitor_->setValue(state_.monitor);
  buttons_[0]->setValue(s.upperButton());
  buttons_[1]->setValue(s.lowerButton());
  buttons_[2]->setValue(s.eraserEnd());
}

// Passes the readings to the plot, the four tiles and the pad. The plot combines the new raw
// pressure with the settings already held in state_.
void TabletSettingsView::setReadings(const Readings& readings) {
  plot_->setCurve(state_.settings, readings.lastRaw);
  stats_[0]->setValue(QString::fromStdString(fixedDecimal(readings.lastRaw, 3)));
  stats_[1]->setValue(QString::fromStdString(fixedDecimal(readings.mapped, 3)));
  // Both angles share one tile, so a tilt of 12 and -5 reads "12° / -5°".
  stats_[2]->setValue(QString::number(readings.tilt.first) + u"° / "_s + QString::number(readings.tilt.second) + u"°"_s);
  stats_[3]->setValue(readings.pointerLabel);
  // The pad's cells belong to the caller and come as a pointer that stays the same between calls;
  // the tick is what differs after a change.
  pad_->setPad(readings.pad, readings.tick);
}

// Gives the text a tile currently shows, or an empty string for an unknown key. A tile that has
// had no reading yet also gives an empty string.
QString TabletSettingsView::statText(const QString& key) const {
  for (const StatTile* tile : stats_) {
    if (tile->objectName() == key) return tile->value();
  }
  return {};
}

// Replaces all cards. Deleting a widget also takes it out of its layout, so only the list of
// pointers has to be cleared before new cards are added. The new cards get no width of their own
// until sizeTablets() runs at the end.
void TabletSettingsView::syncTablets() {
  for (QvTapArea* card : tabletCards_) delete card;
  tabletCards_.clear();
  for (size_t i = 0; i < state_.tablets.size(); ++i) {
    QvTapArea* card = tabletCard(state_.tablets[i], static_cast<int>(i), [this](int index) {
      callCopy(state_.onTablet, index);
    });
    tabletsHost_->layout()->addWidget(card);
    tabletCards_.push_back(card);
  }
  sizeTablets();
}

void TabletSettingsView::sizeTablets() {
  // No content width has been set yet, so there is nothing to divide.
  if (width_ < 0) return;
  const int n = width_ >= kFourTabletsFrom ? 4 : 2;
  // The row is what the frame leaves beside a scroll bar, which may be less than the content width.
  const double row = tabletsHost_->width() > 0 ? std::min<double>(width_, tabletsHost_->width()) : width_;
  // Shares the row after taking off the gaps: four cards in 900 px get (900 - 36) / 4 = 216 each.
  // Rounding down matters, because two cards in 501 px get 244 rather than 245, and 245 would need
  // 502 px and wrap the second card.
  const int cardWidth = static_cast<int>(std::floor((row - (n - 1) * kGap) / n));
  for (QvTapArea* card : tabletCards_) card->setFixedWidth(std::max(44, cardWidth));
}

bool TabletSettingsView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabletsHost_ && event->type() == QEvent::Resize) sizeTablets();
  // The event is passed on, so the host still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

// Derives the pad and tile sizes from the card's width, which is fixed when the pad stands beside
// the settings and the whole content width otherwise.
void TabletSettingsView::sizePad() {
  const double cardWidth = width_ >= kPadBesideFrom ? kPadCardWidth : width_;
  const double available = cardWidth - 2 * kCardPadding - 2;
  // One cell size serves both directions, so cells stay square up to the final rounding. At the
  // upper limit the pad stops growing and stays at the left of a wider card.
  const double cell = std::clamp(available / PenPad::kColumns, kMinCell, kMaxCell);
  pad_->setFixedSize(static_cast<int>(std::lround(cell * PenPad::kColumns)), static_cast<int>(std::lround(cell * PenPad::kRows)));
  // Two tiles share a row: a card of 360 px leaves (360 - 36 - 8) / 2 = 158 for each, and 158 /
  // 5.4 rounds to a height of 29.
  const double tileWidth = (cardWidth - 2 * kCardPadding - kStatGap) / 2;
  for (StatTile* tile : stats_) tile->setFixedHeight(static_cast<int>(std::lround(tileWidth / kStatAspect)));
}

// Tells whether the buttons and mapping cards can share a column of this width without cutting
// their contents. For 700 px each card has (700 - 16) / 2 - 36 - 2 = 304 px inside, so a row that
// asks for 310 keeps them stacked.
bool TabletSettingsView::rowsFitHalfOf(double column) const {
  const double inner = (column - kSectionGap) / 2 - 2 * kCardPadding - 2;
  return mapping_->wholeLabelsWidth() <= inner &&
         std::all_of(halfCardRows_.begin(), halfCardRows_.end(),
                     [inner](const QWidget* row) { return row->sizeHint().width() <= inner; });
}

// Rearranges the page for a new content width. The width is stored first because sizeTablets() and
// sizePad() read it, and a repeated width returns at once.
void TabletSettingsView::setContentWidth(double w) {
  if (w == width_) return;
  width_ = w;
  const bool padBeside = w >= kPadBesideFrom;
  main_->setDirection(padBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  main_->setSpacing(padBeside ? static_cast<int>(kPadGap) : kSectionGap);
  if (padBeside) {
    padCard_->setFixedWidth(static_cast<int>(kPadCardWidth));
  } else {
    // A fixed width sets both the minimum and the maximum, so both have to be released before the
    // stacked card can follow the page width.
    padCard_->setMinimumWidth(0);
    padCard_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  // With the pad beside it, the settings column has only what the pad card and the gap leave; the
  // decisions below must use that width to judge what fits.
  const double curveWidth = padBeside ? w - kPadCardWidth - kPadGap : w;
  curveSplit_->setDirection(curveWidth >= kCurveBesideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // The page must be wide enough and the contents must fit, since longer labels can need more room
  // than the threshold alone provides.
  const bool cardsBeside = w >= kCardsSideBySideFrom && rowsFitHalfOf(curveWidth);
  cardsRow_->setDirection(cardsBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  sizeTablets();
  sizePad();
}

}  // namespace quorvel
