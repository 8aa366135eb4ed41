/*
 * Builds the tappable cards of the phone grids and the small text badges shown on them. A card
 * stacks a fixed-height thumbnail area and an optional body in one column inside a face that
 * paints the box and border. The card itself handles taps and hover; the face reads that state
 * back when it paints. The thumbnail area has no layout, so it centres the sprite and pins the
 * badge to its corner by hand whenever it is resized.
 */
#include "app/src/screens/phone/phone_card.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/community/community_look.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel::phone {

namespace {
constexpr double kCardRadius = 14;
constexpr int kBadgeInset = 8;
constexpr int kBadgePadding = 8;

// Measuring and painting both take their style from here, so the width reserved in sizeHint() fits
// the text that paintEvent() draws.
QvTextStyle badgeStyle(const MonoBadge::Look& look) { return QvType::mono().withSize(look.fontSize).withWeight(look.weight); }
}  // namespace

MonoBadge::MonoBadge(const QString& text, Look look, QWidget* parent) : QWidget(parent), text_(text), look_(look) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The width follows the text, so a change needs updateGeometry() as well as a repaint; equal text
// costs neither.
void MonoBadge::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

// Rounds up so that a fractional width loses nothing: text 40.3 wide gives 40.3 + 2 * 8 = 56.3,
// hence a badge 57 wide.
QSize MonoBadge::sizeHint() const {
  const double width = QvText::measure(text_, badgeStyle(look_)).width() + 2 * kBadgePadding;
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(look_.height))};
}

void MonoBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()), 6, look_.fill);
  QvText::draw(painter, QRectF(rect()), text_, badgeStyle(look_), look_.color, QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
}

MonoBadge* MonoBadge::price(bool free, const QString& text) {
  const Look look = free ? Look{QColor::fromRgba(CommunityTones::kSuccess), CommunityTones::at(CommunityTones::kSuccess), 22, 12, 700}
                         : Look{CommunityTones::text(), Qt::transparent, 22, 12, 700};
  return new MonoBadge(text, look);
}

MonoBadge* MonoBadge::remix() {
  return new MonoBadge(QStringLiteral("remix"),
                       {QColor::fromRgba(CommunityTones::kRemixLight), CommunityTones::at(CommunityTones::kRemix), 20, 10, 600});
}

// The card's look: the rounded box and its border; the pieces sit in its column.
class PhoneCard::Face : public QWidget {
 public:
  explicit Face(PhoneCard* card) : card_(card) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Hover is read only while painting, so the border would keep its old tone without this
    // repaint.
    connect(card, &QvTapArea::interactionChanged, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line = card_->interaction().hovered ? QColor::fromRgba(CommunityTones::kBorderHover) : CommunityTones::border();
    QvPainting::roundedBox(painter, QRectF(rect()), kCardRadius, CommunityTones::card(), line);
  }

 private:
  PhoneCard* card_;
};

// The thumbnail area: deep fill with a line along its bottom; the sprite centred, the badge in the corner.
class ThumbArea : public QWidget {
 public:
  // The thumbnail must not be null, while the badge may be. The badge is parented second, which
  // stacks it above the sprite where they overlap.
  ThumbArea(SpriteThumb* thumb, MonoBadge* badge, double height) : thumb_(thumb), badge_(badge) {
    setFixedHeight(static_cast<int>(height));
    thumb_->setParent(this);
    if (badge_) badge_->setParent(this);
  }

 protected:
  // In an area 160 wide, a thumbnail 96 wide starts at (160 - 96) / 2 = 32 and a badge 57 wide at
  // 160 - 8 - 57 = 95.
  void resizeEvent(QResizeEvent*) override {
    const QSize hint = thumb_->sizeHint();
    thumb_->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
    if (badge_) {
      const QSize badge = badge_->sizeHint();
      badge_->setGeometry(width() - kBadgeInset - badge.width(), kBadgeInset, badge.width(), badge.height());
    }
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Rounded at the top like the card around it (its radius less its border), square at the bottom.
    fillRoundedTop(painter, QRectF(rect()), kCardRadius - 1, CommunityTones::deep());
    // Drawn after the fill, which would otherwise cover it.
    painter.fillRect(QRect(0, height() - 1, width(), 1), CommunityTones::border());
  }

 private:
  SpriteThumb* thumb_;
  MonoBadge* badge_;
};

PhoneCard::PhoneCard(Parts parts, QWidget* parent) : QvTapArea(parent) {
  setSemanticLabel(parts.semanticLabel);
  setMinSize({44, 44});
  setBorderRadius(kCardRadius);
  auto* face = new Face(this);
  auto* column = new QVBoxLayout(face);
  // The pieces sit inside the one-pixel border, so its rounded corners show.
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);
  thumb_ = new SpriteThumb(parts.sprite, parts.pixelScale, true);
  badge_ = parts.badge;
  column->addWidget(new ThumbArea(thumb_, badge_, parts.thumbHeight));
  // Without a body the column holds the thumbnail area alone.
  if (parts.body) column->addWidget(parts.body);
  setContent(face);
  setOnTap(std::move(parts.onTap));
}

}  // namespace quorvel::phone
