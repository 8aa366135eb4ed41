/*
 * Builds the publish dialog's lasting widgets and paints most of them by hand. The tappable ones
 * keep their on or off state in the QvTapArea base: a setter changes that flag and asks for a
 * repaint, and the paint code reads the flag back, so no second copy can drift from it. The send
 * control adds two flags of its own, from which its colour and label follow. The badge, dialog box
 * and backdrop take no taps and paint from their text or size alone.
 */
#include "app/src/screens/publish/publish_parts.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/library/library_cards.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The box of an own palette's card, painted by its area's selected flag.
class ChosenBox : public QWidget {
 public:
  // The area is kept as the source of the flag and is not passed on as the parent; setContent() is
  // what hands the box over. Being transparent to the mouse, the box lets presses through to the
  // area around it.
  explicit ChosenBox(QvTapArea* area) : area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // An unset flag paints like an unselected one.
    if (area_->selected().value_or(false)) {
      QvPainting::roundedBox(painter, QRectF(rect()), 10, QvColors::withAlpha(QvColors::accent, 26),
                             QvColors::withAlpha(QvColors::accent, 140));
    } else {
      QvPainting::roundedBox(painter, QRectF(rect()), 10, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
    }
  }

 private:
  QvTapArea* area_;
};

}  // namespace

// ---- Own palette card

PublishMineCard::PublishMineCard(const MyPalette& palette, std::function<void()> onTap, QWidget* parent)
    : QvTapArea(parent) {
  // The key is the prefix and the palette id, so an id "dusk" is found as "mine-dusk"; ids must
  // differ for the keys to be distinct.
  setObjectName(u"mine-"_s + palette.id);
  setSemanticLabel(palette.id);
  setBorderRadius(10);
  setMinSize({44, 44});
  auto* box = new ChosenBox(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);
  // Own palettes always carry colours; an empty list still gets one cell so the strip has a shape.
  column->addWidget(swatchStrip(palette.colors.isEmpty() ? QStringList{u"#2c313a"_s} : palette.colors, 18, 4));
  column->addWidget(new QvElidedLine(palette.id, QvType::mono13().withColor(QvColors::textStrong)));
  setContent(box);
  setOnTap(std::move(onTap));
  setSelected(false);
}

// The flag is set before the box is asked to repaint, because the box has no state of its own and
// takes its colours from the flag.
void PublishMineCard::setChosen(bool chosen) {
  setSelected(chosen);
  if (content()) content()->update();
}

// ---- Tag chip

PublishTagChip::PublishTagChip(const QString& tag, std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  setObjectName(u"tag-"_s + tag);
  setSemanticLabel(tag);
  setMinSize({44, 44});
  setBorderRadius(18);
  const QvTextStyle style = QvType::bodySmall().withSize(13);
  // The rounded-up text width plus 14 on each side, as the text is centred: 41.3 gives 42 + 28 =
  // 70. The face is 36 high while the area keeps at least 44 to tap.
  const int width = int(std::ceil(QvText::measure(tag, style).width())) + 28;
  // The painter runs long after the constructor has returned, so the tag and style are captured by
  // value. The toggled flag is read through this at each paint, which is why setChosen() needs no
  // new face.
  new QvTapFace(this, width, 36, [this, tag, style](QPainter& painter, const QRectF& box, const QvInteraction&) {
    const bool on = toggled().value_or(false);
    const QRectF pill = box;
    const QColor fill = on ? QvColors::withAlpha(QvColors::accent, 36) : QColor(Qt::transparent);
    const QColor line = on ? QvColors::withAlpha(QvColors::accent, 115) : QColor::fromRgba(QvColors::border);
    QvPainting::roundedBox(painter, pill, pill.height() / 2, fill, line);
    const QColor ink = QColor::fromRgba(on ? QvColors::accent : QvColors::text);
    QvText::draw(painter, box, tag, style.withColor(ink), QvTextOptions::oneLine(Qt::AlignCenter));
  });
  setOnTap(std::move(onTap));
  setToggled(false);
}

void PublishTagChip::setChosen(bool chosen) {
  setToggled(chosen);
  if (content()) content()->update();
}

// ---- Ownership check

namespace {

class CheckMark : public QWidget {
 public:
  explicit CheckMark(QvTapArea* area) : area_(area) {
    setFixedSize(22, 22);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = area_->toggled().value_or(false);
    // The inset is half of the 1.5 pen, so the outline stays whole inside the 22 px widget.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(QPen(QColor::fromRgba(on ? QvColors::accent : QvColors::textMuted), 1.5));
    painter.setBrush(on ? QColor::fromRgba(QvColors::accent) : QColor(Qt::transparent));
    painter.drawRoundedRect(box, 6, 6);
    // Unticked, the mark ends with the empty outline.
    if (!on) return;
    // A 16 px tick in a 22 px square leaves 6, so an offset of 3 centres it. The shifted origin is
    // not restored, so anything painted after the tick would be shifted too.
    painter.translate(3, 3);
    QvIconPainter(QvIcons::check(), QColor::fromRgba(QvColors::inset), 2.4).paint(painter, QSizeF(16, 16));
  }

 private:
  QvTapArea* area_;
};

}  // namespace

PublishOwnsCheck::PublishOwnsCheck(std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  setObjectName(u"publish-owns"_s);
  setSemanticLabel(u"Xác nhận sở hữu"_s);
  setBorderRadius(8);
  setMinSize({44, 44});
  auto* row = new QWidget;
  row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->setMinimumHeight(44);
  // This covers the row's children as well, so a press on the sentence or the mark reaches the
  // area and the whole row acts as one target.
  row->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(12);
  // Here this is the area whose flag the mark reads; the layout makes the row its parent.
  line->addWidget(new CheckMark(this), 0, Qt::AlignVCenter);
  line->addWidget(new QvStyledText(u"Tôi tự tạo bảng màu này và đồng ý cho người khác dùng theo giấy phép đã chọn"_s,
                                   QvType::bodySmall().withColor(QvColors::textStrong)),
                  1, Qt::AlignVCenter);
  setContent(row);
  setOnTap(std::move(onTap));
  setToggled(false);
}

void PublishOwnsCheck::setChecked(bool checked) {
  setToggled(checked);
  if (content()) content()->update();
  for (QWidget* child : findChildren<CheckMark*>()) child->update();
}

// ---- Send control

PublishSubmit::PublishSubmit(QWidget* parent) : QvTapArea(parent) {
  setObjectName(u"publish-submit"_s);
  setSemanticLabel(u"Chia sẻ"_s);
  setBorderRadius(8);
  setMinSize({44, 44});
  const QvTextStyle style = QvType::body().withWeight(600);
  // Measured with the sending label, whichever label is showing, so the control keeps one width
  // when the text switches during a send.
  const int width = int(std::ceil(QvText::measure(u"Đang gửi…"_s, style).width())) + 40;
  // label() and accent_ are read at paint time, so setSendState() can change both with a plain
  // repaint.
  new QvTapFace(this, width, 44, [this, style](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    QColor fill = QColor::fromRgba(QvColors::border);
    QColor ink = QColor::fromRgba(QvColors::textMuted);
    if (accent_) {
      fill = QColor::fromRgba(state.hovered && state.enabled ? QvColors::accentHover : QvColors::accent);
      ink = QColor::fromRgba(QvColors::inset);
    }
    QvPainting::roundedBox(painter, box, 8, fill, std::nullopt);
    QvText::draw(painter, box, label(), style.withColor(ink), QvTextOptions::oneLine(Qt::AlignCenter));
  });
}

// Able to send: accent with an action. Sending: still accent but with no action, so another tap
// cannot start a second send. Neither: muted with no action.
void PublishSubmit::setSendState(bool canSubmit, bool sending, std::function<void()> onSubmit) {
  accent_ = canSubmit || sending;
  sending_ = sending;
  setLightInside(accent_);
  setOnTap(canSubmit ? std::move(onSubmit) : std::function<void()>());
  if (content()) content()->update();
}

// ---- Badge

namespace {
// Shared by sizeHint() and paintEvent(), so the width measured is that of the text drawn.
QvTextStyle badgeStyle() { return QvType::mono12().withWeight(600).withColor(QvColors::warning); }
}  // namespace

PublishBadge::PublishBadge(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setObjectName(u"publish-badge"_s);
  setAccessibleName(text);
  setFixedHeight(26);
}

QSize PublishBadge::sizeHint() const {
  // Left margin 10, dot 6, gap 8, text, right margin 10. A text of 49.2 counts as 50 and gives 84;
  // paintEvent() repeats these numbers, starting the text at 10 + 6 + 8 = 24 and taking 34 off the
  // width, so change both together.
  return {10 + 6 + 8 + int(std::ceil(QvText::measure(text_, badgeStyle()).width())) + 10, 26};
}

void PublishBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()), 6, QvColors::withAlpha(QvColors::warning, 36), std::nullopt);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(QvColors::warning));
  // Centred on the height: at 26 the 6 px dot spans y 10 to 16.
  painter.drawEllipse(QRectF(10, height() / 2.0 - 3, 6, 6));
  QvText::draw(painter, QRectF(24, 0, width() - 34, height()), text_, badgeStyle(), QvTextOptions::oneLine(Qt::AlignVCenter));
}

// ---- Dialog box and backdrop

PublishDialogBox::PublishDialogBox(QWidget* parent) : QWidget(parent) {
  setAccessibleName(u"Chia sẻ bảng màu lên thư viện"_s);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  // The effect casts its shadow from the box's painted pixels, so it follows the rounded corners.
  // setGraphicsEffect() hands it to the widget, which holds one effect at a time.
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(20);
  shadow->setOffset(0, 6);
  shadow->setColor(QColor(0, 0, 0, 115));
  setGraphicsEffect(shadow);
}

void PublishDialogBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPainting::roundedBox(painter, QRectF(rect()), 14, QColor::fromRgba(QvColors::surface),
                         QColor::fromRgba(QvColors::border));
}

PublishBackdrop::PublishBackdrop(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

// A column needs 200 plus a gap of 16; the added 16 makes up for the last column having no gap
// after it. Width 1280 gives 1000 / 216, so 4 columns; width 300 gives 20 / 216 = 0, which the
// clamp raises to 1.
int PublishBackdrop::columnsFor(int width) { return std::clamp((width - 232 - 64 + 16) / 216, 1, 4); }

void PublishBackdrop::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::surface));
  int left = 0;
  if (width() >= 760) {
    painter.fillRect(QRect(0, 0, 232, height()), QColor::fromRgba(QvColors::popup));
    // The border is the strip's own last column, x = 231, so the cards' area starts at exactly
    // 232.
    painter.fillRect(QRect(231, 0, 1, height()), QColor::fromRgba(QvColors::border));
    left = 232;
  }
  // Two rows of empty cards, 160 high, 16 apart, inset 32 at the sides, 220 from the top.
  const int k = columnsFor(width());
  const double inner = width() - left - 64;
  // At width 1280, inner is 1280 - 232 - 64 = 984 and four cards get (984 - 48) / 4 = 234 each.
  // The last one ends at 264 + 3 * 250 + 234 = 1248, which is 32 from the right edge.
  const double cardW = (inner - 16.0 * (k - 1)) / k;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < k; ++col) {
      const QRectF card(left + 32 + col * (cardW + 16), 220 + row * (160 + 16), cardW, 160);
      QvPainting::roundedBox(painter, card, 12, QColor::fromRgba(QvColors::raised), std::nullopt);
    }
  }
  // The scrim over the picture: #0f1114 at 66 %.
  painter.fillRect(rect(), QColor(0x0f, 0x11, 0x14, 168));
}

}  // namespace quorvel
