/*
 * Builds and paints one project card: a pressable upper part with the sprite, tags and two text
 * lines, above a foot with the price and the heart. The card's constructor assembles it once from
 * a Parts value, and nothing here updates it later, so a changed project is shown by building a
 * new card. Taps leave through the two callbacks moved out of Parts, one into the upper tap area
 * and one into the like button. The card paints its own background and border, and the thumbnail
 * area paints a rounded top that fits inside them.
 */
#include "app/src/screens/community/community_project_card.h"

#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/community/community_look.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// Shared by the card's outline, its tap area and, less one pixel, the thumbnail area's top
// corners; change them together.
constexpr double kCardRadius = 12;
constexpr int kTagInset = 10;
constexpr double kThumbScale = 8;
constexpr int kLikeHeight = 32;
constexpr int kLikePadding = 8;
constexpr double kHeart = 16;
constexpr int kHeartGap = 6;

// Used both to measure and to draw the count. If the two differed, the text would no longer fit
// the width LikeButton reserves for it.
QvTextStyle countStyle() { return QvType::mono().withSize(12); }

// The deep area at the top of the card: rounded like the card above, the sprite centred, tags in the
// top corners.
class ThumbArea : public QWidget {
 public:
  ThumbArea(const CommunityProject& project, double height) {
    setFixedHeight(static_cast<int>(height));
    thumb_ = new community::SpriteThumb(project.sprite, kThumbScale, true, this);
    kind_ = new CommunityTag(CommunityKinds::tag(project.kind), false, this);
    // Stays null for a project that cannot be remixed, which is why resizeEvent tests it.
    if (project.remixable) remix_ = new CommunityTag(u"remix được"_s, true, this);
  }

 protected:
  // Places the children by hand, as there is no layout. A sprite hint 128 wide in an area 300 wide
  // starts at x = (300 - 128) / 2 = 86.
  void resizeEvent(QResizeEvent*) override {
    const QSize thumb = thumb_->sizeHint();
    thumb_->setGeometry((width() - thumb.width()) / 2, (height() - thumb.height()) / 2, thumb.width(), thumb.height());
    kind_->setGeometry(QRect(QPoint(kTagInset, kTagInset), kind_->sizeHint()));
    if (remix_) {
      const QSize tag = remix_->sizeHint();
      remix_->setGeometry(width() - kTagInset - tag.width(), kTagInset, tag.width(), tag.height());
    }
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The area sits one pixel inside the card's edge, so a radius of 11 follows the inner side of
    // the border.
    fillRoundedTop(painter, QRectF(rect()), kCardRadius - 1, CommunityTones::deep());
  }

 private:
  community::SpriteThumb* thumb_ = nullptr;
  CommunityTag* kind_ = nullptr;
  CommunityTag* remix_ = nullptr;
};

}  // namespace

community::SpriteThumb::SpriteThumb(PreviewSprite sprite, double pixelScale, bool checker, QWidget* parent)
    : QvPixelImage(PreviewSprites::buffer(sprite), pixelScale, parent), sprite_(sprite) {
  setCheckerboard(checker, CommunityTones::deep(), CommunityTones::bar());
}

// project.likes leaves out the user's own like: 7 likes show as 8 once the user likes the project.
int LikeButton::shownCount(const CommunityProject& project) { return project.liked ? project.likes + 1 : project.likes; }

LikeButton::LikeButton(const CommunityProject& project, std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  const bool liked = project.liked;
  setSemanticLabel((liked ? u"Bỏ thích"_s : u"Thích"_s) + u" "_s + project.title);
  setToggled(liked);
  // The pressable area is at least 44 by 44, although the face drawn in it is 32 high.
  setMinSize({44, 44});
  setBorderRadius(8);
  const QString count = QString::number(shownCount(project));
  // Padding on both sides, the heart, the gap and the text, rounded up so that a fraction is not
  // lost: a count 14.4 wide gives 16 + 16 + 6 + 15 = 53.
  const int width = 2 * kLikePadding + static_cast<int>(kHeart) + kHeartGap + static_cast<int>(std::ceil(QvText::measure(count, countStyle()).width()));
  // Captures copies, because painting happens long after the constructor's locals and the project
  // reference may be gone.
  new QvTapFace(this, width, kLikeHeight, [liked, count](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    if (state.hovered) QvPainting::roundedBox(painter, box, 8, CommunityTones::card());
    const QColor ink = liked ? CommunityTones::accent() : CommunityTones::muted();
    const QvIconDataPtr& heart = liked ? QvIcons::heartFilled() : QvIcons::heart();
    painter.save();
    // The shift applies to the heart alone; restore undoes it, as the text rectangle below is in
    // the box's own coordinates.
    painter.translate(box.left() + kLikePadding, box.center().y() - kHeart / 2);
    QvIconPainter(heart, ink, heart->strokeWidth()).paint(painter, QSizeF(kHeart, kHeart));
    painter.restore();
    const QRectF text = box.adjusted(kLikePadding + kHeart + kHeartGap, 0, -kLikePadding, 0);
    QvText::draw(painter, text, count, countStyle(), ink, QvTextOptions::oneLine().uncut());
  });
  setOnTap(std::move(onTap));
}

CommunityProjectCard::CommunityProjectCard(Parts parts, QWidget* parent) : QWidget(parent) {
  const CommunityProject& project = parts.project;
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);

  open_ = new QvTapArea;
  open_->setObjectName(parts.tapKey);
  open_->setSemanticLabel(project.title + u", "_s + project.author);
  open_->setBorderRadius(kCardRadius);
  auto* top = new QWidget;
  top->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* topColumn = new QVBoxLayout(top);
  topColumn->setContentsMargins(0, 0, 0, 0);
  topColumn->setSpacing(0);
  topColumn->addWidget(new ThumbArea(project, parts.thumbHeight));
  topColumn->addWidget(new QvDivider(Qt::Horizontal));
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(14, 12, 14, 4);
  texts->setSpacing(4);
  texts->addWidget(new QvElidedLine(project.title, QvType::body().withWeight(600).withColor(CommunityTones::text())));
  texts->addWidget(new QvElidedLine(project.author + u" · "_s + project.meta, QvType::caption().withSize(12)));
  topColumn->addLayout(texts);
  open_->setContent(top);
  open_->setOnTap(std::move(parts.onOpen));
  column->addWidget(open_);

  // The foot lies outside open_, so a press on the heart is not also a press that opens the
  // project.
  auto* foot = new QHBoxLayout;
  foot->setContentsMargins(8, 4, 8, 8);
  foot->addWidget(new PriceLabel(project.priceVnd), 0, Qt::AlignVCenter);
  foot->addStretch(1);
  like_ = new LikeButton(project, std::move(parts.onLike));
  foot->addWidget(like_, 0, Qt::AlignVCenter);
  column->addLayout(foot);
}

void CommunityProjectCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()), kCardRadius, CommunityTones::card(), CommunityTones::border());
}

}  // namespace quorvel
