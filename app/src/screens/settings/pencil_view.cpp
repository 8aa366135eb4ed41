/*
 * Lays out the pencil settings page once, in the constructor, and from then on only refills or
 * rearranges it. setState() stores the settings with their callbacks and pushes the values into
 * the controls; a control reads state_ when it is used, so it reaches the callbacks of the latest
 * state without being rebuilt. A tap on a switch does not move it: the tap reports the wanted
 * value, and the knob follows when a new state arrives. Resizing runs arrange(), which picks the
 * frame and the number of card columns from the view's width.
 */
#include "app/src/screens/settings/pencil_view.h"

#include <QBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

#include "app/src/routing/screen_ids.h"

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The first gap separates stacked cards, the second separates the two columns when they stand side
// by side; arrange() swaps between them on the outer box.
constexpr int kCardGap = 16;
constexpr int kColumnGap = 24;

QColor tone(QRgb rgb) { return QColor::fromRgba(rgb); }

// Margins and spacing are set outright because Qt would otherwise take them from the platform
// style. Passing owner installs the layout on that widget, which then becomes the parent of the
// widgets added to it.
QBoxLayout* bareBox(QBoxLayout::Direction direction, QWidget* owner, int spacing) {
  auto* layout = new QBoxLayout(direction, owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QvTextStyle rowTitle() { return QvType::bodySmall().withWeight(600).withColor(tone(QvColors::textStrong)); }
QvTextStyle rowSubtitle() { return QvType::caption().withSize(13).withColor(tone(QvColors::textMuted)); }

// A box with a fill, an optional one-pixel border and rounded corners; lines at the bottom of its rows
// are drawn by the rows.
class Panel : public QWidget {
 public:
  Panel(QRgb fill, double radius) : fill_(fill), radius_(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), radius_, tone(fill_), tone(QvColors::border));
  }

 private:
  QRgb fill_;
  double radius_;
};

// A row with a divider line along its bottom, unless it is the last of its card.
class Row : public QWidget {
 public:
  explicit Row(bool line) : line_(line) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // The line takes the row's lowest pixel line, inside the bottom margin of its layout, so the
    // texts do not cover it. In a row 60 high it is y = 59.
    if (line_) QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), tone(QvColors::divider));
  }

 private:
  bool line_;
};

// The card of the page: the title (and trailing text) row, then the rows.
QWidget* card(const QString& title, const QString& trailing, const std::vector<QWidget*>& rows) {
  // The parts are created without a parent and adopted through the layouts. The returned box has
  // no parent yet, so the caller has to put it into a layout of its own.
  auto* box = new Panel(QvColors::raised, 12);
  auto* column = bareBox(QBoxLayout::TopToBottom, box, 0);
  column->setContentsMargins(0, 0, 0, 4);
  auto* header = new QWidget;
  auto* headerRow = bareBox(QBoxLayout::LeftToRight, header, 8);
  headerRow->setContentsMargins(20, 18, 20, 10);
  // Stretch 1 gives the title all the spare width, which pushes the trailing text to the right
  // edge.
  headerRow->addWidget(new QvStyledText(title, QvType::body().withWeight(600).withColor(tone(QvColors::textStrong))), 1);
  if (!trailing.isEmpty()) {
    headerRow->addWidget(new QvStyledText(trailing, QvType::mono12().withColor(tone(QvColors::textMuted))), 0, Qt::AlignVCenter);
  }
  column->addWidget(header);
  for (QWidget* row : rows) column->addWidget(row);
  return box;
}

// A choice row: title, subtitle, then one segment per option, 44 high.
template <class T>
QWidget* choiceRow(const QString& title, const QString& subtitle, const std::vector<std::pair<T, QString>>& options, bool last,
                   QvSegmented** out) {
  // The segmented control is also handed out through out, so the caller can attach its change
  // handler and setState() can set its value later. out must not be null.
  auto* row = new Row(!last);
  auto* column = bareBox(QBoxLayout::TopToBottom, row, 2);
  column->setContentsMargins(20, 12, 20, 14);
  column->addWidget(new QvStyledText(title, rowTitle()));
  column->addWidget(new QvStyledText(subtitle, rowSubtitle()));
  column->addSpacing(8);
  std::vector<QvSegment> segments;
  // Values travel as plain ints inside a QVariant, whatever T is. setState() has to pass the same
  // int form to select a segment, and the change handlers cast the int back to the enum.
  for (const auto& [value, label] : options) segments.push_back({QVariant::fromValue(static_cast<int>(value)), label, {}});
  *out = new QvSegmented(segments, QVariant(), 44);
  column->addWidget(*out);
  return row;
}

}  // namespace

// The 48 x 28 switch: accent when on, border tone when off, its 22 px knob at the right end when on;
// changes slide over 120 ms (at once under reduced motion).
class PencilView::Switch : public QWidget {
 public:
  Switch() {
    setFixedSize(48, 28);
    slide_.setDuration(120);
    // The slide only moves position_, which is all that paintEvent() reads; on_ has already
    // changed by then.
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      position_ = value.toDouble();
      update();
    });
  }
  void setOn(bool on, bool animate) {
    // A repeated value returns before it touches the slide. A new state caused by another control
    // therefore lets a running slide finish.
    if (on == on_ && shown_) return;
    on_ = on;
    const double target = on ? 1.0 : 0.0;
    // The first call jumps to its place even when animate is true, since there is no earlier
    // position worth sliding from. Stopping the slide first keeps a late step from overwriting
    // position_.
    if (!animate || !shown_ || QvMotion::reduceMotion()) {
      slide_.stop();
      position_ = target;
      shown_ = true;
      update();
      return;
    }
    // Starting from position_ keeps a reversal smooth: switched off while at 0.6 on the way to on,
    // the knob runs from 0.6 to 0 and does not jump to 1 first.
    slide_.stop();
    slide_.setStartValue(position_);
    slide_.setEndValue(target);
    slide_.start();
  }
  bool isOn() const { return on_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track has two colours and no blend, so it flips when the knob passes the middle.
    const QColor track = position_ >= 0.5 ? tone(QvColors::accent) : tone(QvColors::border);
    QvPainting::roundedBox(painter, QRectF(rect()), 9999, track);
    // The knob travels 48 - 6 - 22 = 20 px: x is 3 when off, 13 halfway and 23 when on, where its
    // right edge at 45 leaves the same 3 px margin.
    const double x = 3 + position_ * (width() - 6 - 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone(QvColors::inset));
    painter.drawEllipse(QRectF(x, 3, 22, 22));
  }

 private:
  // The wanted value, which changes at once while position_ may still be sliding. A tap in the
  // middle of a slide thus toggles from the value last set and not from what is drawn.
  bool on_ = false;
  // False until the first setOn(), which must paint even if its value equals the initial on_.
  bool shown_ = false;
  double position_ = 0;
  QVariantAnimation slide_;
};

QString PencilView::deviceWord(TargetPlatform platform) {
  if (platform == TargetPlatform::iOS) return u"Apple Pencil"_s;
  if (platform == TargetPlatform::android) return u"S Pen"_s;
  return u"bút"_s;
}

QString PencilView::penCardTitle(TargetPlatform platform) {
  const QString word = deviceWord(platform);
  // The fallback is recognised by its text, so this literal must stay equal to the one
  // deviceWord() returns. If only one of them changed, the longer title would be lost, and with it
  // the page title and the sidebar entry built from it.
  return word == u"bút"_s ? u"Bút & bảng vẽ"_s : word;
}

// platform_ is set before the body runs because the titles built here depend on it. The order
// inside matters too: the controls must all exist before the closing setState(), which uses their
// pointers unchecked.
PencilView::PencilView(TargetPlatform platform, QWidget* parent) : QWidget(parent), platform_(platform) {
  setObjectName(u"pencil-view"_s);
  auto* root = bareBox(QBoxLayout::LeftToRight, this, 0);
  sidebar_ = buildSidebar();
  root->addWidget(sidebar_);
  divider_ = new QWidget;
  divider_->setFixedWidth(1);
  // A plain QWidget paints no background of its own inside a parent; with this flag it fills
  // itself with the Window colour of its palette.
  divider_->setAutoFillBackground(true);
  QPalette line = divider_->palette();
  line.setColor(QPalette::Window, tone(QvColors::divider));
  divider_->setPalette(line);
  root->addWidget(divider_);

  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  auto* content = new QWidget;
  auto* column = bareBox(QBoxLayout::TopToBottom, content, 0);
  column->setContentsMargins(32, 28, 32, 32);
  // This is the second back button; the sidebar has its own. Both carry the same object name, so a
  // search by name can match either, while contentBack() gives exactly this one.
  contentBack_ = backButton();
  column->addWidget(contentBack_, 0, Qt::AlignLeft);
  column->addSpacing(8);
  auto* title = new QvStyledText(pageTitle(platform_), QvType::title().withColor(tone(QvColors::textStrong)));
  title->setObjectName(u"pencil-title"_s);
  column->addWidget(title);
  column->addSpacing(4);
  column->addWidget(new QvStyledText(u"Bút để vẽ từng pixel, ngón tay để điều hướng — không bao giờ lẫn nhau."_s,
                                     QvType::caption().withColor(tone(QvColors::textMuted))));
  column->addSpacing(24);

  penCard_ = buildPenCard();
  std::vector<QWidget*> gestures;
  const std::pair<const char16_t*, const char16_t*> rows[] = {
      {u"2 ngón · chạm", u"Hoàn tác"},
      {u"3 ngón · chạm", u"Làm lại"},
      {u"Chụm 2 ngón", u"Zoom theo bội số nguyên (1× … 64×), không làm mờ pixel"},
      {u"Giữ 1 ngón", u"Hút màu tại điểm chạm"},
      {u"4 ngón · chạm", u"Ẩn toàn bộ giao diện, chỉ còn canvas"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The last entry gets no divider: with five rows, i = 4 gives 5 < 5, which is false.
    auto* row = new Row(i + 1 < std::size(rows));
    auto* layout = bareBox(QBoxLayout::LeftToRight, row, 14);
    layout->setContentsMargins(20, 10, 20, 10);
    auto* key = new Panel(QvColors::inset, 6);
    // A fixed width makes the descriptions start at the same x, however long the gesture text is.
    key->setFixedWidth(130);
    auto* keyLayout = bareBox(QBoxLayout::TopToBottom, key, 0);
    keyLayout->setContentsMargins(6, 5, 6, 5);
    auto* gesture = new QvStyledText(QString::fromUtf16(rows[i].first), QvType::mono12().withWeight(700).withColor(tone(QvColors::textStrong)));
    gesture->setAlignment(Qt::AlignHCenter);
    keyLayout->addWidget(gesture);
    layout->addWidget(key, 0, Qt::AlignVCenter);
    layout->addWidget(new QvStyledText(QString::fromUtf16(rows[i].second), QvType::bodySmall().withColor(tone(QvColors::text))), 1,
                      Qt::AlignVCenter);
    gestures.push_back(row);
  }
  gestureCard_ = card(u"Cử chỉ ngón tay"_s, {}, gestures);
  auto* wheelRow = new QWidget;
  auto* wheelLayout = bareBox(QBoxLayout::TopToBottom, wheelRow, 0);
  wheelLayout->setContentsMargins(20, 0, 20, 16);
  wheelLayout->addWidget(new QvStyledText(u"Bóp bút để mở ngay tại đầu bút. Trượt tới màu rồi nhả. Bàn phím: phím C."_s,
                                          QvType::caption().withColor(tone(QvColors::textMuted))));
  wheelCard_ = card(u"Bảng màu tròn"_s, u"8 màu gần nhất"_s, {wheelRow});

  statusBox_ = new Panel(QvColors::surface, 12);
  auto* statusRow = bareBox(QBoxLayout::LeftToRight, statusBox_, 14);
  statusRow->setContentsMargins(20, 20, 20, 20);
  auto* tile = new Panel(QvColors::raised, 8);
  tile->setFixedSize(40, 40);
  auto* tileLayout = bareBox(QBoxLayout::TopToBottom, tile, 0);
  auto* pencil = new QvIcon(QvIcons::pencil(), 18);
  pencil->setColor(tone(QvColors::accent));
  tileLayout->addWidget(pencil, 0, Qt::AlignCenter);
  statusRow->addWidget(tile, 0, Qt::AlignTop);
  auto* texts = new QWidget;
  auto* textColumn = bareBox(QBoxLayout::TopToBottom, texts, 4);
  // Created empty, like the note below it; setState() writes both texts.
  statusLine_ = new QvStyledText({}, QvType::bodySmall().withWeight(600).withColor(tone(QvColors::textStrong)));
  statusLine_->setObjectName(u"pencil-status"_s);
  statusNote_ = new QvStyledText({}, QvType::caption().withColor(tone(QvColors::text)));
  statusNote_->setObjectName(u"pencil-status-note"_s);
  textColumn->addWidget(statusLine_);
  textColumn->addWidget(statusNote_);
  textColumn->addWidget(new QvStyledText(u"Chạm đúp / bóp bút áp dụng ngay trong trình vẽ trên iPad; bảng màu tròn mở ngay "
                                         u"dưới đầu bút khi bút đang lơ lửng."_s,
                                         QvType::caption().withSize(12).withColor(tone(QvColors::textMuted))));
  statusRow->addWidget(texts, 1);

  auto* cards = new QWidget;
  // The outer box holds the two columns and starts stacked. arrange() later turns its direction,
  // so the cards keep their parents when the layout changes.
  cards_ = bareBox(QBoxLayout::TopToBottom, cards, kCardGap);
  auto* left = new QWidget;
  auto* leftColumn = bareBox(QBoxLayout::TopToBottom, left, kCardGap);
  leftColumn->addWidget(penCard_);
  leftColumn->addWidget(gestureCard_);
  // The stretch takes the spare height when the other column is taller, so the cards stay at the
  // top and are not pulled apart.
  leftColumn->addStretch(1);
  auto* right = new QWidget;
  auto* rightColumn = bareBox(QBoxLayout::TopToBottom, right, kCardGap);
  rightColumn->addWidget(wheelCard_);
  rightColumn->addWidget(statusBox_);
  rightColumn->addStretch(1);
  // Side by side the columns share the width 16 to 10. In a view 1100 wide, the sidebar, divider
  // and margins leave 1100 - 260 - 1 - 64 = 775; less the gap of 24 that is 751, or about 462 and
  // 289, as long as no minimum width or scroll bar interferes.
  cards_->addWidget(left, 16);
  cards_->addWidget(right, 10);
  column->addWidget(cards);
  column->addStretch(1);
  scroll->setContent(content);  // the page's background shows through
  root->addWidget(scroll, 1);
  // Fills the controls with default settings and empty callbacks, so the view can be shown before
  // its owner calls setState().
  setState({});
}

QWidget* PencilView::backButton() {
  auto* back = new QvButton(u"Về trình vẽ"_s, QvButtonVariant::ghost, QvButtonSize::regular);
  back->setIcon(QvIcons::chevronLeft());
  back->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  // The handler looks up onBack when pressed and not now, when state_ is still empty.
  back->setOnPressed([this] {
    callCopy(state_.onBack);
  });
  return back;
}

QWidget* PencilView::buildSidebar() {
  auto* bar = new QWidget;
  bar->setObjectName(u"pencil-sidebar"_s);
  bar->setFixedWidth(kSidebarWidth);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, tone(QvColors::popup));
  bar->setPalette(palette);
  auto* column = bareBox(QBoxLayout::TopToBottom, bar, 0);
  column->setContentsMargins(14, 20, 14, 20);
  column->addWidget(backButton(), 0, Qt::AlignLeft);
  column->addSpacing(16);
  auto* label = new QvStyledText(u"Cài đặt"_s, QvType::sectionLabel().withColor(tone(QvColors::textMuted)));
  // The 12 px indent lines the heading up with the entry texts, which are drawn 12 px inside their
  // boxes.
  label->setContentsMargins(12, 0, 0, 0);
  column->addWidget(label);
  column->addSpacing(10);
  const QString entries[] = {u"Chung"_s, pageTitle(platform_), u"Canvas & lưới"_s, u"Bảng màu mặc định"_s, u"Xuất mặc định"_s,
                             u"Lưu trữ & sao lưu"_s};
  for (const QString& text : entries) {
    // The page's own entry is found by comparing labels, so the list must contain pageTitle()
    // exactly and no other entry may have the same text.
    column->addWidget(sidebarEntry(text, text == pageTitle(platform_)));
    column->addSpacing(6);
  }
  column->addStretch(1);
  return bar;
}

QvTapArea* PencilView::sidebarEntry(const QString& text, bool current) {
  auto* area = new QvTapArea;
  area->setObjectName(u"settings-"_s + text);
  area->setSemanticLabel(text);
  area->setMinSize({44, 44});
  area->setBorderRadius(8);
  area->setSelected(current);
  const QvTextStyle style = QvType::body().withWeight(current ? 600 : 400);
  // The painter runs long after this function has returned, so it captures the text and style by
  // value. The current entry gets an accent fill at alpha 36 of 255, about 14 %.
  new QvTapFace(area, 0, 44, [text, current, style](QPainter& painter, const QRectF& box, const QvInteraction&) {
    if (current) QvPainting::roundedBox(painter, box, 8, QvColors::withAlpha(QvColors::accent, 36));
    QvText::draw(painter, box.adjusted(12, 0, -12, 0), text, style, tone(current ? QvColors::accent : QvColors::text),
                 QvTextOptions::oneLine());
  });
  // The entry of the page shown does nothing; the others say their section is not in this build.
  if (!current) area->setOnTap([this, text] { callCopy(state_.onSection, text); });
  return area;
}

// index ties the row to its place in switches_ and switchMarks_ and to its callback: 0 is pen
// only, 1 is hover preview. setState() relies on the same numbers.
QvTapArea* PencilView::switchRow(const QString& title, const QString& subtitle, int index) {
  auto* area = new QvTapArea;
  area->setSemanticLabel(title);
  area->setMinSize({44, 44});
  area->setBorderRadius(0);
  // A switch row always draws its divider, so it is not meant to close a card; the pen card ends
  // with the pressure choice, which is built as last.
  auto* row = new Row(true);
  row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* layout = bareBox(QBoxLayout::LeftToRight, row, 16);
  layout->setContentsMargins(20, 12, 20, 12);
  auto* texts = new QWidget;
  auto* column = bareBox(QBoxLayout::TopToBottom, texts, 2);
  column->addWidget(new QvStyledText(title, rowTitle()));
  column->addWidget(new QvStyledText(subtitle, rowSubtitle()));
  layout->addWidget(texts, 1);
  // The mark is only the drawing of the switch. The tap handler sits on the area around the whole
  // row.
  switchMarks_[index] = new Switch;
  layout->addWidget(switchMarks_[index], 0, Qt::AlignVCenter);
  area->setContent(row);
  area->setOnTap([this, index] {
    // The new value is the opposite of the mark's wanted one, which leaves the mark itself
    // unchanged until setState().
    const bool on = switchMarks_[index]->isOn();
    const auto& onChanged = index == 0 ? state_.onStylusOnly : state_.onHoverPreview;
    if (onChanged) onChanged(!on);
  });
  switches_[index] = area;
  return area;
}

QWidget* PencilView::buildPenCard() {
  std::vector<QWidget*> rows;
  QvTapArea* stylus = switchRow(u"Chỉ vẽ bằng "_s + deviceWord(platform_),
                                u"Ngón tay chỉ dùng để cuộn, zoom và cử chỉ. Chống chạm lòng bàn tay."_s, 0);
  stylus->setObjectName(u"stylus-only"_s);
  rows.push_back(stylus);
  std::vector<std::pair<PencilDoubleTap, QString>> taps;
  for (PencilDoubleTap tap : kPencilDoubleTaps) taps.emplace_back(tap, PencilActions::label(tap));
  rows.push_back(choiceRow(u"Chạm đúp vào bút"_s, u"Apple Pencil 2 và Pencil Pro"_s, taps, false, &doubleTap_));
  // choiceRow() has just filled doubleTap_, so the handler can be attached only after that call.
  // The same order holds for the squeeze and pressure rows.
  doubleTap_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onDoubleTap, static_cast<PencilDoubleTap>(value.toInt()));
  });
  std::vector<std::pair<PencilSqueeze, QString>> squeezes;
  for (PencilSqueeze squeeze : kPencilSqueezes) squeezes.emplace_back(squeeze, PencilActions::label(squeeze));
  rows.push_back(choiceRow(u"Bóp bút"_s, u"Chỉ Apple Pencil Pro — mở ngay dưới đầu bút"_s, squeezes, false, &squeeze_));
  squeeze_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onSqueeze, static_cast<PencilSqueeze>(value.toInt()));
  });
  rows.push_back(switchRow(u"Xem trước khi di bút"_s,
                           u"Viền xanh quanh ô sẽ tô khi đầu bút ở gần màn hình (iPad Pro M2 trở lên)."_s, 1));
  // A yes or no setting shown as two segments: 0 stands for false and 1 for true. The handler
  // below and setState() both use this mapping.
  const std::vector<std::pair<int, QString>> pressure{{0, u"Bỏ qua (nét cứng)"_s}, {1, u"Đổi cỡ 1–3 px"_s}};
  rows.push_back(choiceRow(u"Lực nhấn"_s, u"Pixel art cần nét cứng; bật để nhấn mạnh tăng cỡ bút."_s, pressure, true, &pressure_));
  pressure_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onPressureSize, value.toInt() != 0);
  });
  return card(penCardTitle(platform_), {}, rows);
}

// Replaces settings and callbacks together, so a caller has to pass a complete state: a callback
// left out is empty from then on.
void PencilView::setState(State state) {
  state_ = std::move(state);
  // Refers to the stored copy, because the parameter has been moved from.
  const AppSettings& s = state_.settings;
  switchMarks_[0]->setOn(s.stylusOnly(), true);
  switchMarks_[1]->setOn(s.hoverPreview(), true);
  // The tap area keeps a toggled state of its own, apart from the drawn mark, so both must be set
  // from the same value or they would disagree.
  switches_[0]->setToggled(s.stylusOnly());
  switches_[1]->setToggled(s.hoverPreview());
  doubleTap_->setValue(QVariant::fromValue(static_cast<int>(s.doubleTap())));
  squeeze_->setValue(QVariant::fromValue(static_cast<int>(s.squeeze())));
  pressure_->setValue(QVariant::fromValue(s.pressureSize() ? 1 : 0));
  statusLine_->setText(u"Đang dùng: chạm đúp = "_s + PencilActions::label(s.doubleTap()));
  statusNote_->setText(s.stylusOnly() ? u"Ngón tay đang chỉ để di chuyển; vẽ bằng bút. Đầu tẩy của bút luôn là Tẩy."_s
                                      : u"Ngón tay đang vẽ được. Bật \"Chỉ vẽ bằng "_s + deviceWord(platform_) +
                                            u"\" khi dùng bút để không vẽ nhầm bằng tay."_s);
}

// Both limits are inclusive and measured on the whole view. At 759 there is no sidebar and one
// column, at 760 the sidebar appears, and at 1100 the cards split in two.
void PencilView::arrange() {
  const bool wide = width() >= kSidebarFrom;
  sidebar_->setVisible(wide);
  divider_->setVisible(wide);
  // The opposite of the sidebar's visibility, so one back button is on offer at either width.
  contentBack_->setVisible(!wide);
  // Stays 0 until the first resize event, so cardColumns() means something only once the view has
  // been given a size.
  columns_ = width() >= kTwoColumnsFrom ? 2 : 1;
  cards_->setDirection(columns_ == 2 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  cards_->setSpacing(columns_ == 2 ? kColumnGap : kCardGap);
}

void PencilView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void PencilView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tone(QvColors::surface)); }

}  // namespace quorvel
