/*
 * Shows one State of the project page: a fixed top row, a scrolling body and, while there is a
 * project, a buy bar below. setState compares the new state's shape with the old one; fillBody
 * rebuilds the body only when that differs, and sync then writes the changeable parts into the
 * widgets that exist. The pointers to body widgets are valid until the next fillBody, which resets
 * them first. Buttons look up their callback in state_ when tapped, so a new state takes effect
 * without reconnecting them. Preview frames come through setPreview and touch nothing but the
 * preview.
 */
#include "app/src/screens/phone_project/phone_project_view.h"

#include <cmath>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/phone/phone_card.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 16;
constexpr int kPreviewHeight = 248;
// Serves both as the thumb's scale and as the step of the bob, so the figure moves by one unit of
// that scale.
constexpr int kPreviewScale = 12;
// Downward shift per frame, in steps of kPreviewScale: 0, 0, 12 and 12 pixels.
constexpr int kBob[] = {0, 0, 1, 1};
const QString kOwnedPlace = u"\"Đã mua & tải\""_s;

QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

// The key becomes the object name, by which the label can be found; without one the label stays
// unnamed.
QvStyledText* text(const QString& value, const QvTextStyle& style, const QString& key = {}) {
  auto* label = new QvStyledText(value, style);
  if (!key.isEmpty()) label->setObjectName(key);
  return label;
}

QColor remixLight() { return QColor::fromRgba(CommunityTones::kRemixLight); }
QColor success() { return QColor::fromRgba(CommunityTones::kSuccess); }

// The icon painter is given only a size and draws from the origin, so the origin is moved to the
// rectangle first. Save and restore keep that shift from reaching the caller's later drawing.
void paintIcon(QPainter& painter, const QvIconDataPtr& icon, const QRectF& rect, const QColor& color) {
  painter.save();
  painter.translate(rect.topLeft());
  QvIconPainter(icon, color, icon->strokeWidth()).paint(painter, rect.size());
  painter.restore();
}

// A filled star row: count of total stars lit in warning amber, the rest in the hovered-border grey.
class StarRow : public QWidget {
 public:
  StarRow(int count, int total, double size) : count_(count), total_(total), size_(size) {
    // Gaps of 2 lie between the stars but not after the last: five stars of 10 are 58 wide, a
    // single one of 12 is 12 wide.
    setFixedSize(static_cast<int>(total * size + (total - 1) * 2), static_cast<int>(size));
    // The stars are only painted, so the accessible name carries the rating as text, for example
    // "4/5 sao".
    setAccessibleName(QString::number(count) + u"/"_s + QString::number(total) + u" sao"_s);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Star i starts at i × (size + 2), so the fifth of size 10 starts at 48 and ends at the
    // widget's edge, 58. A count above the total lights them all, and one of 0 lights none.
    for (int i = 0; i < total_; ++i) {
      painter.save();
      painter.translate(i * (size_ + 2), 0);
      const QColor color = i < count_ ? QColor::fromRgba(CommunityTones::kWarning) : QColor::fromRgba(CommunityTones::kBorderHover);
      paintIcon(painter, QvIcons::starPhone(), QRectF(0, 0, size_, size_), color);
      painter.restore();
    }
  }

 private:
  int count_;
  int total_;
  double size_;
};

// A bordered, rounded box of the fill holding a column.
RoundedPanel* box(const QColor& fill, int inset = 12) { return new RoundedPanel(fill, CommunityTones::border(), 10, inset); }

// Rows of a view and a trailing text, at least 44 high, divided by lines.
QWidget* rows(const std::vector<std::pair<QWidget*, QString>>& pairs) {
  // No inset here, so that the dividers reach the panel's sides; each row brings its own margins.
  RoundedPanel* panel = box(CommunityTones::card(), 0);
  bool first = true;
  for (const auto& [view, trailing] : pairs) {
    // Added before each row but the first, so three rows get two lines and none lies at the
    // panel's edge.
    if (!first) panel->column()->addWidget(new QvDivider(Qt::Horizontal));
    first = false;
    auto* row = new QWidget;
    row->setMinimumHeight(44);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(10);
    line->addWidget(view, 1, Qt::AlignVCenter);
    line->addWidget(text(trailing, QvType::caption().withSize(12).withColor(CommunityTones::muted())), 0, Qt::AlignVCenter);
    panel->column()->addWidget(row);
  }
  return panel;
}

QvButton* smallButton(const QString& label, const QString& key, std::function<void()> onPressed) {
  return keyedButton(label, QvButtonVariant::secondary, QvButtonSize::small, key, std::move(onPressed));
}

// The face of a licence card: the radio ring, the label and price, the description below.
QvTapFace::Paint licencePaint(const CommunityLicense& license, bool selected) {
  // The licence, the selection and the style are copied into the painter, so a face stays valid
  // whatever happens to the view's state. A change of selection therefore needs a new painter,
  // which sync sets.
  const QvTextStyle desc = QvType::bodySmall().withSize(13);
  return [license, selected, desc](QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
      QvPainting::roundedBox(painter, inner, 10, CommunityTones::at(CommunityTones::kAccent, 26), CommunityTones::at(CommunityTones::kAccent, 140));
    } else {
      QvPainting::roundedBox(painter, inner, 10, CommunityTones::card(), CommunityTones::border());
    }
    // The pen is centred on its path, so the circle is drawn half a pen width inside its box of 18
    // and its outer edge stays put. Selected, a pen of 5 leaves a hole of 8, which reads as a
    // filled radio button; otherwise a pen of 1.5 leaves a hole of 15.
    const double ring = selected ? 5 : 1.5;
    painter.setPen(QPen(selected ? CommunityTones::accent() : CommunityTones::muted(), ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(14, 16, 18, 18).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    const double left = 44;
    const QvTextStyle price = QvType::mono().withSize(14).withWeight(700);
    const QString priceText = formatVnd(static_cast<double>(license.priceVnd));
    // The price is never cut, so its width is measured first and the label takes the rest. In a
    // card 358 wide with a price of 80, the price starts at 264 and the label runs from 44 to 254.
    const double priceWidth = QvText::measure(priceText, price).width();
    QvText::draw(painter, QRectF(box.width() - 14 - priceWidth, 12, priceWidth, 26), priceText, price, CommunityTones::text(),
                 QvTextOptions::oneLine().uncut());
    QvText::draw(painter, QRectF(left, 12, box.width() - left - priceWidth - 24, 26), license.label, QvType::body().withWeight(600),
                 CommunityTones::text(), QvTextOptions::oneLine());
    QvText::draw(painter, QRectF(left, 40, box.width() - left - 14, 22), license.description, desc, CommunityTones::muted(),
                 QvTextOptions::oneLine());
  };
}

}  // namespace

// The three children lie on top of each other without a layout, so place has to position them by
// hand.
PhonePreview::PhonePreview(PreviewSprite sprite, QString tag, std::function<void()> onTogglePlay, QWidget* parent)
    : QWidget(parent), tag_(std::move(tag)) {
  setObjectName(u"phone-project-preview"_s);
  setFixedHeight(kPreviewHeight);
  auto* thumb = new phone::SpriteThumb(sprite, kPreviewScale, true, this);
  thumb_ = thumb;
  play_ = smallButton(u"Dừng"_s, u"phone-project-play"_s, std::move(onTogglePlay));
  play_->setParent(this);
  // setParent leaves a widget hidden, so the button has to be shown again.
  play_->show();
  QColor fill = CommunityTones::deep();
  fill.setAlphaF(0.8f);
  badge_ = new phone::MonoBadge(badgeText(), {CommunityTones::text(), fill, 26, 12, 400}, this);
  badge_->setObjectName(u"phone-project-frame"_s);
  // Must come last, as it uses the button, the badge and the thumb.
  setFrame(0, true);
}

// Frames count from 0 inside and from 1 on the badge: frame 0 is shown as 1/4.
QString PhonePreview::badgeText() const { return tag_ + u" · "_s + QString::number(frame_ + 1) + u"/4"_s; }

void PhonePreview::setFrame(int frame, bool playing) {
  frame_ = frame;
  playing_ = playing;
  play_->setLabel(playing ? u"Dừng"_s : u"Phát"_s);
  badge_->setText(badgeText());
  // The new texts may have another width, and without a layout nothing else would resize the
  // button and the badge.
  place();
}

void PhonePreview::resizeEvent(QResizeEvent*) { place(); }

// Centres the thumb and adds the frame's bob; the button sits at the lower left and the badge at
// the lower right. With a thumb 192 high in the preview's 248, its top is at 28 in frames 0 and 1
// and at 40 in frames 2 and 3. The frame must not be negative, since the remainder is used as an
// index into kBob.
void PhonePreview::place() {
  const QSize t = thumb_->sizeHint();
  thumb_->setGeometry((width() - t.width()) / 2, (height() - t.height()) / 2 + kPreviewScale * kBob[frame_ % 4], t.width(), t.height());
  const QSize p = play_->sizeHint();
  play_->setGeometry(10, height() - 10 - p.height(), p.width(), p.height());
  const QSize b = badge_->sizeHint();
  badge_->setGeometry(width() - 10 - b.width(), height() - 14 - b.height(), b.width(), b.height());
}

void PhonePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, CommunityTones::deep(), CommunityTones::border());
}

// Builds only what outlives every state: the top row, the like area and the empty scrolling body.
// The rest waits for the first setState.
PhoneProjectView::PhoneProjectView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, static_cast<int>(PhoneNavigation::phoneTop()) - 12, 0, 0);
  column->setSpacing(0);
  auto* top = new QWidget;
  auto* line = new QHBoxLayout(top);
  line->setContentsMargins(8, 0, kSide, 0);
  QvButton* back = keyedButton(u"Cộng đồng"_s, QvButtonVariant::ghost, QvButtonSize::regular, ScreenIds::navKey(ScreenIds::kPhoneCommunity),
                               [this] { callCopy(state_.onBack); });
  back->setIcon(QvIcons::chevronLeft());
  line->addWidget(back);
  line->addStretch(1);
  like_ = new QvTapArea;
  like_->setObjectName(u"phone-project-like"_s);
  like_->setMinSize({44, 44});
  like_->setBorderRadius(18);
  like_->setOnTap([this] { callCopy(state_.onLike); });
  // Hidden until there is a project to like; syncLike shows it.
  like_->hide();
  line->addWidget(like_);
  column->addWidget(top);
  auto* content = new QWidget;
  body_ = new QVBoxLayout(content);
  body_->setContentsMargins(kSide, 4, kSide, 20);
  body_->setSpacing(14);
  scroll_ = scrollingColumn(content);
  column->addWidget(scroll_, 1);
  // Kept because fillBody adds the buy bar to this column later, below the scroll area.
  column_ = column;
}

// Needs a state with a project. The order of the cases matters: an owned or own project is opened
// even when it is free, and a free one is downloaded before any licence is looked at. If the
// chosen licence is not in the project, the label falls back to the project's own price.
QString PhoneProjectView::buyLabel(const State& state) {
  const CommunityProject& p = *state.project;
  if (p.owned || p.mine) return u"Mở trong trình vẽ"_s;
  if (p.isFree()) return u"Tải miễn phí"_s;
  const std::optional<CommunityLicense> license = p.license(state.licenseId);
  return u"Mua · "_s + money(license ? license->priceVnd : p.priceVnd);
}

void PhoneProjectView::setState(State state) {
  // Compared before the new state is moved in, as the old one is gone afterwards. filled_ forces
  // the first build, since a first state equal to the default one would otherwise leave the body
  // empty.
  const bool reshape = !filled_ || state.loaded != state_.loaded || pageShape(state.project) != pageShape(state_.project);
  state_ = std::move(state);
  // Runs before sync, which would otherwise write into widgets of the old shape.
  if (reshape) fillBody();
  sync();
}

void PhoneProjectView::setPreview(int frame, bool playing) {
  // Stored as well as shown, because a later sync or rebuild sets the preview from state_.
  state_.frame = frame;
  state_.playing = playing;
  if (preview_) preview_->setFrame(frame, playing);
}

// Writes the state into the existing widgets and creates no page sections, so it can run after
// each setState at little cost. The parts that may be absent are tested for null.
void PhoneProjectView::sync() {
  syncLike();
  if (follow_) follow_->setLabel(state_.following ? u"Đang theo dõi"_s : u"Theo dõi"_s);
  for (const auto& [card, license] : licences_) {
    const bool selected = license.id == state_.licenseId;
    card->setSelected(selected);
    // The cast relies on addLicences, which gives each of these cards a QvTapFace as its content.
    static_cast<QvTapFace*>(card->content())->setPaint(licencePaint(license, selected));
  }
  if (preview_) preview_->setFrame(state_.frame, state_.playing);
  // Without a project there is no buy bar either, so buy_ and note_ are null and must not be
  // reached.
  if (!state_.project) return;
  const CommunityProject& p = *state_.project;
  // Stays empty when the button has nothing to do: while busy, or when a priced project lacks the
  // chosen licence. Opening the editor is not held back by busy. The cases follow the order in
  // buyLabel, so that the label and the action match.
  std::function<void()> action;
  if (p.owned || p.mine) {
    action = [this] { callCopy(state_.onOpenEditor); };
  } else if (!p.isFree()) {
    if (!state_.busy && p.license(state_.licenseId)) action = [this] { callCopy(state_.onBuy); };
  } else if (!state_.busy) {
    action = [this] { callCopy(state_.onDownload); };
  }
  buy_->setLabel(buyLabel(state_));
  buy_->setOnPressed(std::move(action));
  QString note;
  QColor tone = CommunityTones::muted();
  // A notice takes the place of the standing line about ownership, payment or licence, because
  // both share the one label.
  if (state_.notice) {
    note = *state_.notice;
    tone = state_.noticeFailed ? QColor::fromRgba(CommunityTones::kDanger) : success();
  } else if (p.owned) {
    note = u"Đã có trong "_s + kOwnedPlace;
  } else if (!p.isFree()) {
    note = u"Thanh toán mô phỏng · tải lại không giới hạn"_s;
  } else {
    note = u"Miễn phí · "_s + p.licenseNote;
  }
  note_->setText(note);
  note_->setStyle(QvType::caption().withSize(12).withColor(tone));
}

void PhoneProjectView::syncLike() {
  // The area is hidden and not removed, so it keeps its face for the next project.
  like_->setVisible(state_.project.has_value());
  if (!state_.project) return;
  const CommunityProject& p = *state_.project;
  like_->setToggled(p.liked);
  like_->setSemanticLabel((p.liked ? u"Bỏ thích"_s : u"Thích"_s) + u" "_s + p.title);
  const bool liked = p.liked;
  // The stored number is treated as not including the user's own like: with 120 likes, a liked
  // project shows 121.
  const QString count = QString::number(p.likes + (p.liked ? 1 : 0));
  const QvTextStyle mono = QvType::mono().withSize(12);
  // Left margin 12, icon 16, gap 6, the number, right margin 12. The number's width is rounded up
  // so that the uncut text fits: 20.3 becomes 21, and the area is 67 wide.
  const int width = 12 + 16 + 6 + static_cast<int>(std::ceil(QvText::measure(count, mono).width())) + 12;
  QvTapFace::Paint paint = [liked, count, mono](QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = liked ? CommunityTones::accent() : CommunityTones::muted();
    if (liked) {
      QvPainting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 18, CommunityTones::at(CommunityTones::kAccent),
                             CommunityTones::at(CommunityTones::kAccent, CommunityTones::kAccentBorderAlpha));
    } else {
      QvPainting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 18, CommunityTones::card(), CommunityTones::border());
    }
    paintIcon(painter, QvIcons::phoneHeart(liked), QRectF(12, (box.height() - 16) / 2, 16, 16), tone);
    // The text starts at 34, which is the margin, icon and gap from the width above.
    QvText::draw(painter, QRectF(34, 0, box.width() - 34, box.height()), count, mono, tone, QvTextOptions::oneLine().uncut());
  };
  // The face takes its width when made: a count of another width gets a new face on the same area.
  if (width == likeWidth_) {
    static_cast<QvTapFace*>(like_->content())->setPaint(std::move(paint));
  } else {
    likeWidth_ = width;
    new QvTapFace(like_, width, 36, std::move(paint));
  }
}

void PhoneProjectView::fillBody() {
  filled_ = true;
  // Remembered because emptying the body can move the scroll bar; it is put back once the new
  // content is in.
  const int scrolled = scroll_->verticalScrollBar()->value();
  // Cleared before the widgets go, since sync tests these pointers and walks licences_. The parts
  // of the new body set them again where they apply.
  preview_ = nullptr;
  follow_ = nullptr;
  licences_.clear();
  while (QLayoutItem* item = body_->takeAt(0)) {
    // A tap on one of these widgets may be what led here, so they go to retire and are not deleted
    // directly. Spacers have no widget, and only their layout item is deleted.
    if (QWidget* w = item->widget()) retire(w);
    delete item;
  }
  // The buy bar is there while a project is.
  if (state_.project && !bar_) {
    bar_ = buyBar();
    column_->addWidget(bar_);
  } else if (!state_.project && bar_) {
    retire(bar_);
    bar_ = nullptr;
    // Both live inside the bar and would point to retired widgets.
    buy_ = nullptr;
    note_ = nullptr;
  }
  if (!state_.project) {
    body_->addStretch(1);
    // The label is blank until a load has come back, so the page does not claim that a project is
    // missing while it is still waiting.
    auto* missing = text(state_.loaded ? u"Không tìm thấy dự án"_s : QString(), QvType::bodySmall().withColor(CommunityTones::muted()),
                         u"phone-project-missing"_s);
    missing->setAlignment(Qt::AlignHCenter);
    body_->addWidget(missing);
    body_->addStretch(1);
    return;
  }
  const CommunityProject& p = *state_.project;
  // A project without animation tags gets "idle" on the badge; otherwise its first tag is named.
  preview_ = new PhonePreview(p.sprite, p.tags.empty() ? u"idle"_s : p.tags.front().name, [this] { callCopy(state_.onTogglePlay); });
  body_->addWidget(preview_);
  addHeading();
  body_->addWidget(author());
  addLicences();
  addContents();
  body_->addStretch(1);
  // The scroll bar limits its value to its range, which follows the content's height. The content
  // is therefore resized first; otherwise the old position could be cut to a range that is too
  // short.
  scroll_->widget()->adjustSize();
  scroll_->verticalScrollBar()->setValue(scrolled);
}

void PhoneProjectView::addHeading() {
  const CommunityProject& p = *state_.project;
  auto* heading = new QWidget;
  auto* headingColumn = new QVBoxLayout(heading);
  headingColumn->setContentsMargins(0, 0, 0, 0);
  headingColumn->setSpacing(4);
  headingColumn->addWidget(text(p.title, QvType::title().withSize(20).withWeight(700).withHeight(1.3).withColor(CommunityTones::text()),
                                u"phone-project-title"_s));
  // The detail line falls back to the shorter meta text when the project has no detail.
  headingColumn->addWidget(text(p.detail.isEmpty() ? p.meta : p.detail, QvType::mono().withSize(12).withColor(CommunityTones::muted())));
  body_->addWidget(heading);

  auto* badges = new QWidget;
  auto* wrap = new QvWrapLayout(6, 6, badges);
  wrap->addWidget(new phone::MonoBadge(CommunityKinds::tag(p.kind), {CommunityTones::soft(), CommunityTones::deep(), 22, 11, 500}));
  if (p.remixable) wrap->addWidget(phone::MonoBadge::remix());
  // Without reviews the rating would be a number with nothing behind it, so the group is left out.
  if (p.reviewCount > 0) {
    auto* rating = new QWidget;
    auto* line = new QHBoxLayout(rating);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(new StarRow(1, 1, 12));
    // Shown with one decimal, so 4.666 appears as 4.7 beside the single star.
    line->addWidget(text(QString::number(p.rating, 'f', 1), QvType::mono().withSize(12).withColor(QColor::fromRgba(CommunityTones::kWarning))));
    line->addWidget(text(QString::number(p.reviewCount) + u" đánh giá"_s, QvType::caption().withSize(12).withColor(CommunityTones::muted())));
    wrap->addWidget(rating);
  }
  body_->addWidget(badges);
}

void PhoneProjectView::addLicences() {
  const CommunityProject& p = *state_.project;
  // A free project has nothing to choose: it gets one box, and licences_ stays empty, so sync has
  // no cards to mark.
  if (p.isFree()) {
    RoundedPanel* freeBox = new RoundedPanel(CommunityTones::at(CommunityTones::kSuccess, 20), CommunityTones::at(CommunityTones::kSuccess, 89), 10, 14);
    freeBox->column()->addWidget(text(u"Miễn phí"_s, QvType::mono().withSize(15).withWeight(700).withColor(success())));
    freeBox->column()->addSpacing(4);
    freeBox->column()->addWidget(text(CommunityProject::kDefaultLicenseNote, QvType::bodySmall().withSize(13).withColor(CommunityTones::soft())));
    body_->addWidget(freeBox);
    return;
  }
  auto* licences = new QWidget;
  auto* column = new QVBoxLayout(licences);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(new QvSectionLabel(u"Chọn giấy phép"_s));
  for (const CommunityLicense& license : p.licenses) {
    auto* card = new QvTapArea;
    card->setObjectName(u"license-"_s + license.id);
    card->setSemanticLabel(u"Giấy phép "_s + license.label);
    card->setBorderRadius(10);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Drawn unselected at first; setState runs sync after the rebuild, and that marks the chosen
    // card.
    new QvTapFace(card, 0, 74, licencePaint(license, false));
    // The id is copied into the callback, as the project it comes from is replaced by the next
    // state.
    card->setOnTap([this, id = license.id] { callCopy(state_.onPickLicense, id); });
    column->addWidget(card);
    // Kept with its card so that sync can compare the id and repaint the face without searching
    // the project.
    licences_.emplace_back(card, license);
  }
  body_->addWidget(licences);
}

// Adds the sections on animations, files and reviews, each only when its list has entries, so no
// title stands over an empty space. The facts box at the end is there for any project.
void PhoneProjectView::addContents() {
  const CommunityProject& p = *state_.project;
  // Puts a title over a content widget and appends both to the body as one section, so the body's
  // spacing applies between sections and not inside them.
  const auto titled = [this](const QString& title, QWidget* content) {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new QvSectionLabel(title));
    column->addWidget(content);
    body_->addWidget(section);
  };
  if (!p.tags.empty()) {
    std::vector<std::pair<QWidget*, QString>> pairs;
    for (const CommunityAnimTag& tag : p.tags) {
      auto* cell = new QWidget;
      auto* line = new QHBoxLayout(cell);
      line->setContentsMargins(0, 0, 0, 0);
      line->setSpacing(10);
      line->addWidget(new phone::MonoBadge(tag.name, {remixLight(), CommunityTones::at(CommunityTones::kRemix), 22, 12, 700}));
      // The description takes the spare width, which keeps the tag at the left and the frames
      // text, added by rows, at the right.
      line->addWidget(text(tag.description, QvType::bodySmall().withSize(13).withColor(CommunityTones::text())), 1);
      pairs.emplace_back(cell, tag.frames);
    }
    titled(u"Hoạt ảnh có trong gói"_s, rows(pairs));
  }
  if (!p.files.empty()) {
    std::vector<std::pair<QWidget*, QString>> pairs;
    for (const CommunityFile& file : p.files) pairs.emplace_back(text(file.name, QvType::mono().withSize(13).withColor(CommunityTones::text())), file.note);
    titled(u"Tệp nhận được"_s, rows(pairs));
  }
  if (!p.reviews.empty()) {
    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const CommunityReview& review : p.reviews) {
      RoundedPanel* card = box(CommunityTones::card());
      auto* head = new QHBoxLayout;
      head->addWidget(text(review.author, QvType::bodySmall().withSize(13).withWeight(600).withColor(CommunityTones::text())), 1);
      // The review's stars are shown out of 5, at 10 pixels each.
      head->addWidget(new StarRow(review.stars, 5, 10));
      card->column()->addLayout(head);
      card->column()->addSpacing(6);
      card->column()->addWidget(text(review.text, QvType::body().withSize(14).withHeight(1.57).withColor(CommunityTones::soft())));
      card->column()->addSpacing(4);
      card->column()->addWidget(text(review.meta, QvType::caption().withSize(12).withColor(CommunityTones::muted())));
      column->addWidget(card);
    }
    titled(u"Đánh giá"_s, cards);
  }
  RoundedPanel* facts = box(CommunityTones::deep());
  const QvTextStyle label = QvType::bodySmall().withSize(13).withColor(CommunityTones::muted());
  const QvTextStyle value = QvType::bodySmall().withSize(13).withColor(CommunityTones::text());
  // The engine and palette lines are fixed text; only the remix line depends on the project.
  for (const auto& [name, fact] : std::vector<std::pair<QString, QString>>{
           {u"Engine"_s, u"Godot · Unity · Phaser"_s},
           {u"Bảng màu"_s, u"Sweetie 16"_s},
           {u"Remix"_s, p.remixable ? u"được phép"_s : u"chỉ dùng trong game"_s}}) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 3, 0, 3);
    line->addWidget(text(name, label), 1);
    line->addWidget(text(fact, value));
    facts->column()->addLayout(line);
  }
  body_->addWidget(facts);
}

QWidget* PhoneProjectView::author() {
  const CommunityProject& p = *state_.project;
  RoundedPanel* card = box(CommunityTones::card());
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  QString handle = p.author;
  // Drops one leading "@" so that the avatar shows a letter: "@pixel" gives "P". The name beside
  // it keeps the sign. An empty author gives an empty avatar.
  if (handle.startsWith(u'@')) handle.remove(0, 1);
  auto* avatar = new RoundedPanel(CommunityTones::at(CommunityTones::kRemix), Qt::transparent, 8, 0);
  avatar->setFixedSize(36, 36);
  auto* initial = text(handle.left(1).toUpper(), QvType::mono().withSize(14).withWeight(700).withColor(QColor::fromRgba(CommunityTones::kRemix)));
  initial->setAlignment(Qt::AlignHCenter);
  avatar->column()->addWidget(initial, 0, Qt::AlignCenter);
  row->addWidget(avatar);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  names->addWidget(text(p.author, QvType::body().withSize(14).withWeight(600).withColor(CommunityTones::text())));
  if (!p.authorStats.isEmpty()) names->addWidget(text(p.authorStats, QvType::caption().withSize(12).withColor(CommunityTones::muted())));
  row->addLayout(names, 1);
  // On an own project follow_ stays null from fillBody, and sync skips it.
  if (!p.mine) {
    follow_ = smallButton(u"Theo dõi"_s, u"phone-project-follow"_s, [this] { callCopy(state_.onFollow); });
    row->addWidget(follow_, 0, Qt::AlignVCenter);
  }
  card->column()->addLayout(row);
  return card;
}

// Makes an unfilled bar: the button has no label or action and the note no text until sync, which
// setState calls right after the rebuild. It lies outside the scroll area, so it stays visible
// while the page scrolls.
QWidget* PhoneProjectView::buyBar() {
  auto* bar = new QWidget;
  bar->setObjectName(u"phone-project-bar"_s);
  // A plain QWidget paints no background of its own, so the bar's colour is set in its palette and
  // filled automatically.
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, CommunityTones::bar());
  bar->setPalette(palette);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(kSide, 12, kSide, 12);
  column->setSpacing(8);
  buy_ = keyedButton(QString(), QvButtonVariant::primary, QvButtonSize::large, u"phone-project-buy"_s, {}, true);
  column->addWidget(buy_);
  note_ = text(QString(), QvType::caption().withSize(12).withColor(CommunityTones::muted()), u"phone-project-note"_s);
  note_->setAlignment(Qt::AlignHCenter);
  // A failure notice can be long; two lines keep the bar from growing over the page.
  note_->setMaxLines(2);
  column->addWidget(note_);
  return bar;
}

// Paints the page's ground and the line above the buy bar. The line is drawn one pixel above the
// bar's top, mapped into this widget's coordinates, and only while the bar exists.
void PhoneProjectView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::surface));
  // The buy bar's divider line on top.
  if (bar_) painter.fillRect(QRect(0, bar_->mapTo(this, QPoint(0, 0)).y() - 1, width(), 1), CommunityTones::border());
}

}  // namespace quorvel
