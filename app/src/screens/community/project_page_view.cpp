/*
 * Shows a project page from one State value. setState() compares the parts that the old and the
 * new state call for: a difference leads to rebuild(), which makes the top bar and the body anew,
 * and anything smaller to sync(), which rewrites labels, selections and the preview in the widgets
 * already there. rebuild() ends in sync(), so the functions that make the parts may leave such
 * values blank. A resize rebuilds only when the arrangement or the compact layout changes. Presses
 * leave through State's callbacks, and ticker steps come in through setPreview().
 */
#include "app/src/screens/community/project_page_view.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/data/community/marketplace_package.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kBarHeight = 56;
constexpr int kPreviewWidth = 422;
constexpr int kAsideWidth = 400;
constexpr int kTagRowHeight = 52;
// Includes the one-pixel line between files, so the row widget itself is 41 - 1 = 40 high.
constexpr int kFileRowHeight = 41;
constexpr double kPreviewRadius = 12;

QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

// Made without a parent; the layout it is added to gives it one and with that its owner.
QvStyledText* text(const QString& value, const QvTextStyle& style) { return new QvStyledText(value, style); }

bool isPaid(const CommunityProject& p) { return !p.isFree(); }
// The user's own listing and an owned project both open as the user's copy, never a preview.
bool previewOnly(const CommunityProject& p) { return isPaid(p) && !p.owned && !p.mine; }

// What decides the page's parts: the project's shape, and a paid project's purchase, which brings the
// way to the owned copy and takes the preview's away.
std::optional<CommunityProject> partsOf(const std::optional<CommunityProject>& project) {
  // Ownership of a free project changes only the download button's label, which sync() rewrites in
  // place. That is why the flag is carried over for paid projects alone, where it adds or removes
  // whole buttons.
  std::optional<CommunityProject> shape = pageShape(project);
  if (shape && isPaid(*project)) shape->owned = project->owned;
  return shape;
}

// The face of an animation tag's row: the name chip, the description and the frame count.
QvTapFace::Paint tagPaint(const CommunityAnimTag& tag, bool selected) {
  // The tag is captured by value because the painter function is kept by the row and runs long
  // after this call.
  return [tag, selected](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    // Half a pixel inwards puts the one-pixel border on pixel centres, where it is drawn sharp
    // instead of smeared over two rows.
    const QRectF card = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
      QvPainting::roundedBox(painter, card, 10, CommunityTones::at(CommunityTones::kAccent, 24),
                             CommunityTones::at(CommunityTones::kAccent, CommunityTones::kAccentBorderAlpha));
    } else {
      QvPainting::roundedBox(painter, card, 10, state.hovered ? CommunityTones::card() : CommunityTones::deep(), CommunityTones::border());
    }
    const QvTextStyle chipStyle = QvType::mono12().withWeight(700);
    // The chip grows with its name, 8 pixels to spare on each side: a name 30 wide gives a chip of
    // 46.
    const double chipWidth = QvText::measure(tag.name, chipStyle).width() + 16;
    const QRectF chip(card.left() + 12, card.center().y() - 12, chipWidth, 24);
    const QRgb tone = selected ? CommunityTones::kAccent : CommunityTones::kRemix;
    QvPainting::roundedBox(painter, chip, 6, CommunityTones::at(tone));
    QvText::draw(painter, chip, tag.name, chipStyle, QColor::fromRgba(tone), QvTextOptions::oneLine(Qt::AlignHCenter));
    const QvTextStyle framesStyle = QvType::mono12();
    const double framesWidth = QvText::measure(tag.frames, framesStyle).width();
    const QRectF frames(card.right() - 14 - framesWidth, card.top(), framesWidth, card.height());
    QvText::draw(painter, frames, tag.frames, framesStyle, CommunityTones::muted(), QvTextOptions::oneLine(Qt::AlignRight));
    // The description gets what the chip and the frame count leave, with a gap of 12 on both
    // sides. With the chip ending at 58 and the count starting at 350 it begins at 70 and is 350 -
    // 12 - 58 - 12 = 268 wide, ending at 338.
    const QRectF description(chip.right() + 12, card.top(), frames.left() - 12 - chip.right() - 12, card.height());
    QvText::draw(painter, description, tag.description, QvType::bodySmall(), CommunityTones::soft(), QvTextOptions::oneLine());
  };
}

// Used both when a card is made and on every sync(), so a card's text and its selected state
// always come from the same place.
RadioCard::Content licenceContent(const CommunityLicense& license, bool selected) {
  RadioCard::Content content;
  content.selected = selected;
  content.title = license.label;
  content.trailing = money(license.priceVnd);
  content.monoTrailing = true;
  content.description = license.description;
  return content;
}

}  // namespace

// The image and the button have no layout; place() positions them by hand. The button is created
// second and so lies above the image where the two overlap. The image holds no pixels until the
// first showFrame().
ProjectPreview::ProjectPreview(std::function<void()> onTogglePlay, QWidget* parent) : QWidget(parent) {
  image_ = new QvPixelImage(nullptr, 2, this);
  image_->setObjectName(u"project-preview"_s);
  image_->setSemanticLabel(u"Xem trước hoạt ảnh"_s);
  play_ = new QvButton(u"Dừng"_s, QvButtonVariant::secondary, QvButtonSize::small, this);
  play_->setObjectName(u"project-play"_s);
  play_->setOnPressed(std::move(onTogglePlay));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The scale is kept whole so that all sprite pixels come out equally large. A width of 422 gives
// 422 * 0.76 / 16 = 20.05, so 20; 320 gives 15.2, so 15. Widths up to 42 stay at 2, and from 843
// on the scale stops at 40.
int ProjectPreview::pixelSizeFor(int width) { return std::clamp(static_cast<int>(std::floor(width * 0.76 / 16)), 2, 40); }

void ProjectPreview::showFrame(PreviewSprite sprite, const QString& tag, int frame, bool playing) {
  const std::vector<PixelBufferPtr> frames = MarketplacePackage::previewFrames(sprite, tag);
  const int count = static_cast<int>(frames.size());
  // The play clock counts four frames whatever the tag has, so the number is wrapped: frame 3 of a
  // two-frame tag shows index 1, labelled 2/2. The test for zero avoids a division by zero, and
  // the image then keeps what it had.
  const int shown = count == 0 ? 0 : frame % count;
  if (count > 0) image_->setPixels(frames[shown]);
  chip_ = tag + u" · "_s + QString::number(shown + 1) + u"/"_s + QString::number(count);
  play_->setLabel(playing ? u"Dừng"_s : u"Phát"_s);
  play_->setButtonSemanticLabel(playing ? u"Dừng xem trước"_s : u"Phát xem trước"_s);
  // The button's label has just changed and with it the width it asks for, so the children are
  // placed again. update() is needed as well because the chip's text is painted by this widget and
  // not by a child.
  place();
  update();
}

void ProjectPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void ProjectPreview::place() {
  // The scale has to be set before sizeHint() is read, as the size used for centring depends on
  // it.
  image_->setScale(pixelSizeFor(width()));
  const QSize image = image_->sizeHint();
  image_->setGeometry((width() - image.width()) / 2, (height() - image.height()) / 2, image.width(), image.height());
  const QSize play = play_->sizeHint();
  play_->setGeometry(12, height() - 12 - play.height(), play.width(), play.height());
}

void ProjectPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath clip;
  clip.addRoundedRect(box, kPreviewRadius, kPreviewRadius);
  // The clip applies to the checkerboard only, cutting its corners round. It is lifted before the
  // border is drawn, since the same path would cut off the outer half of the line.
  painter.save();
  painter.setClipPath(clip);
  QvCheckerPainter(20, QColor::fromRgba(QvColors::checker), CommunityTones::deep()).paint(painter, size());
  painter.restore();
  painter.setPen(CommunityTones::border());
  painter.drawPath(clip);
  const QvTextStyle style = QvType::mono12();
  const QSizeF measured = QvText::measure(chip_, style);
  // Sized to its text with 10 pixels on each side and set 12 from the right edge. In a preview 422
  // wide, a text of 60 gives a chip of 80 starting at 422 - 12 - 60 - 20 = 330 and ending at 410.
  const QRectF chip(width() - 12 - measured.width() - 20, height() - 14 - 26, measured.width() + 20, 26);
  QvPainting::roundedBox(painter, chip, 6, CommunityTones::at(QvColors::inset, 220));
  QvText::draw(painter, chip, chip_, style, CommunityTones::text(), QvTextOptions::oneLine(Qt::AlignHCenter));
}

ProjectPageView::ProjectPageView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  // The notice is made once and outlives every rebuild; rebuild() only moves it back to its place
  // between the bar and the body. It is hidden until a state brings a text.
  notice_ = new NoticeBanner(u"project-notice"_s);
  notice_->hide();
}

Vnd ProjectPageView::buyPrice(const CommunityProject& project, const QString& licenseId) {
  const std::optional<CommunityLicense> license = project.license(licenseId);
  // A licence id the project does not list falls back to the project's own price, so the buy
  // button has an amount to show in any case.
  return license ? license->priceVnd : project.priceVnd;
}

void ProjectPageView::setState(State state) {
  // Must be worked out before the move below overwrites the old state. A new frame, tag, licence
  // choice or notice alone does not count as a reshape, so the widgets stay, and with them the
  // focus and the scroll position.
  const bool reshape = !built_ || state.notFound != state_.notFound || partsOf(state.project) != partsOf(state_.project);
  state_ = std::move(state);
  if (reshape) {
    rebuild();
  } else {
    sync();
  }
}

// Brings the existing widgets in line with state_ without adding or removing any. It is the only
// place that sets the buy and download labels, and it gives the licence cards their callbacks.
void ProjectPageView::sync() {
  notice_->setVisible(state_.notice.has_value());
  if (state_.notice) notice_->setText(*state_.notice);
  // Without a project there is only the notice to update; none of the parts below has been built.
  if (!state_.project) return;
  const CommunityProject& p = *state_.project;
  preview_->showFrame(p.sprite, state_.tag, state_.frame, state_.playing);
  for (const auto& [row, tag] : tagRows_) {
    const bool selected = tag.name == state_.tag;
    row->setSelected(selected);
    // The cast relies on contents() giving every row a QvTapFace as its content. The painter
    // function has the selection baked in, so a fresh one is set each time.
    static_cast<QvTapFace*>(row->content())->setPaint(tagPaint(tag, selected));
  }
  // follow_, buy_ and download_ are null where the page lacks that part: the user's own listing
  // has none of them, another author's paid project has follow_ and buy_, a free one follow_ and
  // download_.
  if (follow_) follow_->setLabel(state_.followsAuthor ? u"Đang theo dõi"_s : u"Theo dõi"_s);
  for (const auto& [card, license] : licenceCards_) {
    card->setContent(licenceContent(license, license.id == state_.licenseId), currentCallback(state_.onPickLicense, license.id));
  }
  if (buy_) buy_->setLabel((p.owned ? u"Mua thêm giấy phép · "_s : u"Mua · "_s) + money(buyPrice(p, state_.licenseId)));
  if (download_) download_->setLabel(p.owned ? u"Đã tải · tải lại"_s : u"Tải về"_s);
}

void ProjectPageView::setPreview(int frame, bool playing) {
  // Kept in state_ as well, so that a later sync() or rebuild() shows the frame the preview has
  // reached and not an older one.
  state_.frame = frame;
  state_.playing = playing;
  if (preview_ && state_.project) preview_->showFrame(state_.project->sprite, state_.tag, frame, playing);
}

// A vertical hinge decides first, but only if the view is at least 600 wide and the hinge really
// runs through it, which is tested with the view's position in its window. In every other case the
// width alone chooses between wide and column.
ProjectPageView::Arrangement ProjectPageView::arrangementFor() const {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  if (info.hasVerticalHinge() && width() >= 600) {
    if (info.hingeIn(mapTo(window(), QPoint(0, 0)), size())) return Arrangement::hinge;
  }
  return width() >= kWideWidth ? Arrangement::wide : Arrangement::column;
}

void ProjectPageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const bool compact = QvAdaptiveInfo::of(this).layout() == QvLayout::compact;
  // Most size changes are left to the layouts, since a rebuild on every step of a window drag
  // would throw away focus and scroll position. The first resize builds the page even if no state
  // has been set yet.
  if (!built_ || arrangementFor() != arrangement_ || compact != compact_) rebuild();
}

void ProjectPageView::rebuild() {
  built_ = true;
  arrangement_ = arrangementFor();
  compact_ = QvAdaptiveInfo::of(this).layout() == QvLayout::compact;
  // Both pointers are null on the first build, when there is nothing to remove.
  for (QWidget* old : {bar_, body_}) {
    if (!old) continue;
    layout_->removeWidget(old);
    retire(old);
  }
  layout_->removeWidget(notice_);
  // These point into the tree just retired. They are cleared before the new parts are made because
  // those refill only what the project calls for, and sync() would otherwise write to widgets of
  // the old page.
  preview_ = nullptr;
  tagRows_.clear();
  follow_ = nullptr;
  licenceCards_.clear();
  buy_ = nullptr;
  download_ = nullptr;
  bar_ = topBar();
  layout_->addWidget(bar_);
  layout_->addWidget(notice_);
  if (!state_.project) {
    // The caption stays blank while no answer has come and says that the project was not found
    // only once notFound is set. The early return still runs sync(), so a failed load can show its
    // notice here.
    auto* caption = text(state_.notFound ? u"Không tìm thấy dự án"_s : QString(), QvType::caption());
    caption->setAlignment(Qt::AlignHCenter);
    caption->setObjectName(u"project-empty"_s);
    body_ = new QWidget;
    auto* column = new QVBoxLayout(body_);
    column->addStretch(1);
    column->addWidget(caption);
    column->addStretch(1);
    layout_->addWidget(body_, 1);
    sync();
    return;
  }
  preview_ = new ProjectPreview(currentCallback(state_.onTogglePlay));
  if (arrangement_ == Arrangement::hinge) {
    auto* first = new QWidget;
    auto* column = new QVBoxLayout(first);
    column->setSpacing(0);
    column->addWidget(preview_);
    column->addSpacing(16);
    column->addWidget(contents());
    column->addSpacing(20);
    column->addWidget(reviews());
    column->addStretch(1);
    auto* second = new QWidget;
    auto* side = new QVBoxLayout(second);
    side->setContentsMargins(20, 20, 20, 20);
    side->addWidget(aside(false));
    const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
    // Asks for the hinge with the same position and size as arrangementFor(), so the split lies on
    // the hinge that led to this arrangement. Each side scrolls by itself, which is why aside() is
    // called without a scroller of its own.
    body_ = new QvHingeSplit(scrollingColumn(first), scrollingColumn(second), info.hingeIn(mapTo(window(), QPoint(0, 0)), size()), 8);
  } else if (arrangement_ == Arrangement::wide) {
    body_ = new QWidget;
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(28, 24, 28, 24);
    row->setSpacing(24);
    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(24);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    // In this arrangement the preview is a fixed square of 422, and the tags and files beside it
    // take the remaining width. Both are aligned to the top so that the shorter one is not
    // stretched to the other's height.
    preview_->setFixedWidth(kPreviewWidth);
    preview_->setFixedHeight(kPreviewWidth);
    top->addWidget(preview_, 0, Qt::AlignTop);
    top->addWidget(contents(), 1, Qt::AlignTop);
    leftColumn->addLayout(top);
    leftColumn->addWidget(reviews());
    leftColumn->addStretch(1);
    row->addWidget(scrollingColumn(left), 1);
    // The aside brings its own scroll area and stands outside the left one, so the price and the
    // buttons stay put while the left side scrolls.
    QWidget* side = aside(true);
    side->setFixedWidth(kAsideWidth);
    row->addWidget(side);
  } else {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(0);
    column->addWidget(preview_);
    column->addSpacing(16);
    // With a single column the title and the purchase come straight after the preview, ahead of
    // the tags, files and reviews.
    column->addWidget(aside(false));
    column->addSpacing(20);
    column->addWidget(contents());
    column->addSpacing(20);
    column->addWidget(reviews());
    column->addStretch(1);
    body_ = scrollingColumn(content);
  }
  layout_->addWidget(body_, 1);
  // Needed to finish the new parts: up to here the preview has no frame, the buy and download
  // buttons have no label, and no tag or licence is marked as selected.
  sync();
}

QWidget* ProjectPageView::topBar() {
  auto* bar = new QWidget;
  bar->setFixedHeight(kBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(12, 6, 16, 6);
  row->setSpacing(8);
  QvButton* back = keyedButton(u"Cộng đồng"_s, QvButtonVariant::ghost, QvButtonSize::regular,
                          ScreenIds::navKey(ScreenIds::kCommunity), currentCallback(state_.onBack));
  back->setIcon(QvIcons::chevronLeft());
  row->addWidget(back);
  row->addStretch(1);
  // Offers a look in the editor only for a paid project that is neither bought nor the user's own.
  // In the other cases purchaseBlock() has the button that opens it.
  if (state_.project && previewOnly(*state_.project)) {
    row->addWidget(keyedButton(u"Xem thử trong trình vẽ"_s, QvButtonVariant::ghost, QvButtonSize::regular,
                          ScreenIds::navKey(ScreenIds::kMain), currentCallback(state_.onOpenEditor)));
  }
  // The compact layout leaves out the share button; rebuild() sets compact_ before it calls this.
  if (!compact_) {
    row->addWidget(keyedButton(u"Chia sẻ link"_s, QvButtonVariant::secondary, QvButtonSize::regular, u"project-share"_s,
                          currentCallback(state_.onShare)));
  }
  row->addWidget(keyedButton(u"Báo cáo"_s, QvButtonVariant::ghost, QvButtonSize::small, u"project-report"_s, currentCallback(state_.onReport)));
  return bar;
}

QWidget* ProjectPageView::contents() {
  const CommunityProject& p = *state_.project;
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (!p.tags.empty()) {
    column->addWidget(new CommunitySection(u"Hoạt ảnh có trong gói"_s));
    for (const CommunityAnimTag& tag : p.tags) {
      auto* row = new QvTapArea;
      row->setObjectName(u"tag-"_s + tag.name);
      row->setSemanticLabel(tag.name + u", "_s + tag.description);
      row->setMinSize({44, 44});
      row->setBorderRadius(10);
      // Painted as unselected for now; the sync() at the end of rebuild() marks the chosen tag.
      // The row and a copy of its tag go into tagRows_ for that.
      new QvTapFace(row, 0, kTagRowHeight, tagPaint(tag, false));
      row->setOnTap(currentCallback(state_.onPickTag, tag.name));
      tagRows_.emplace_back(row, tag);
      column->addWidget(row);
      column->addSpacing(10);
    }
    column->addSpacing(-4);
  }
  if (!p.files.empty()) {
    if (!p.tags.empty()) column->addSpacing(14);
    column->addWidget(new CommunitySection(u"Tệp nhận được"_s));
    auto* files = new RoundedPanel(CommunityTones::deep(), CommunityTones::border(), 10, 0);
    bool first = true;
    for (const CommunityFile& file : p.files) {
      // The line goes before every row but the first, so three files get two lines and none hangs
      // below the last.
      if (!first) {
        auto* line = new QWidget;
        line->setFixedHeight(1);
        // A plain widget paints no background by itself; filling it with the palette's window
        // colour is what makes the line visible.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, CommunityTones::border());
        line->setPalette(palette);
        files->column()->addWidget(line);
      }
      first = false;
      auto* row = new QWidget;
      row->setFixedHeight(kFileRowHeight - 1);
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(14, 0, 14, 0);
      rowLayout->addWidget(new QvElidedLine(file.name, QvType::mono13()), 1);
      rowLayout->addWidget(text(file.note, QvType::caption().withSize(12)));
      files->column()->addWidget(row);
    }
    column->addWidget(files);
  }
  return box;
}

QWidget* ProjectPageView::reviews() {
  const CommunityProject& p = *state_.project;
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  // Without reviews a short text stands alone, and neither a rating nor a count is shown.
  if (p.reviews.empty()) {
    column->addWidget(text(u"Chưa có đánh giá"_s, QvType::caption()));
    return box;
  }
  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  header->addWidget(text(u"Đánh giá"_s, QvType::body().withWeight(700)));
  header->addWidget(new StarRating(1, 12, 1));
  // Rounded to one decimal: 4.68 reads 4.7. The count beside it is the project's own number, not
  // the length of the review list shown below.
  header->addWidget(text(QString::number(p.rating, 'f', 1), QvType::mono13().withColor(QColor::fromRgba(CommunityTones::kWarning))));
  header->addWidget(text(QString::number(p.reviewCount) + u" đánh giá từ người đã mua"_s, QvType::caption().withSize(12)), 1);
  column->addLayout(header);
  auto* grid = new QGridLayout;
  grid->setSpacing(12);
  // Cards fill the grid row by row. With two columns the card with index 3 lands in row 3 / 2 = 1,
  // column 3 % 2 = 1; with one column every card gets its own row.
  const int columns = width() >= 600 ? 2 : 1;
  int index = 0;
  for (const CommunityReview& review : p.reviews) {
    auto* card = new RoundedPanel(CommunityTones::card(), CommunityTones::border(), 12, 16);
    card->column()->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->addWidget(text(review.author, QvType::body().withSize(13).withWeight(600)), 1);
    top->addWidget(new StarRating(review.stars, 11, 5));
    card->column()->addLayout(top);
    card->column()->addWidget(text(review.text, QvType::body().withHeight(1.5)));
    card->column()->addWidget(text(review.meta, QvType::caption().withSize(12)));
    grid->addWidget(card, index / columns, index % columns);
    ++index;
  }
  column->addLayout(grid);
  return box;
}

QWidget* ProjectPageView::authorCard() {
  const CommunityProject& p = *state_.project;
  auto* card = new QWidget;
  auto* row = new QHBoxLayout(card);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  QString initial = p.author;
  // Drops the first "@" so that the tile shows a letter: "@lan" gives "L". Without an "@" the
  // length is 0 and nothing is removed, and an empty name simply leaves the tile blank.
  initial.remove(initial.indexOf(u'@'), initial.contains(u'@') ? 1 : 0);
  initial = initial.left(1).toUpper();
  auto* tile = new RoundedPanel(CommunityTones::at(CommunityTones::kAccent), QColor(Qt::transparent), 10, 0);
  tile->setFixedSize(40, 40);
  auto* letter = text(initial, QvType::body().withWeight(700).withColor(CommunityTones::accent()));
  letter->setAlignment(Qt::AlignHCenter);
  tile->column()->addStretch(1);
  tile->column()->addWidget(letter);
  tile->column()->addStretch(1);
  row->addWidget(tile);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  names->addWidget(text(p.author, QvType::body().withWeight(600)));
  if (!p.authorStats.isEmpty()) names->addWidget(text(p.authorStats, QvType::caption().withSize(12)));
  row->addLayout(names, 1);
  // Nobody follows themselves, so the user's own project has no follow button and follow_ stays
  // null.
  if (!p.mine) {
    follow_ = keyedButton(u"Theo dõi"_s, QvButtonVariant::secondary, QvButtonSize::small, u"project-follow"_s,
                          currentCallback(state_.onFollow));
    row->addWidget(follow_);
  }
  return card;
}

// Adds one of three blocks to the column: the user's own listing, a paid project or a free one.
// The order of the tests matters, since an own listing may be paid as well and must not be offered
// for sale to its author.
void ProjectPageView::purchaseBlock(QVBoxLayout* column) {
  const CommunityProject& p = *state_.project;
  const QString openKey = ScreenIds::navKey(ScreenIds::kMain);
  if (p.mine) {
    // The user's own listing: nothing to buy or download from oneself, only the way back to the work.
    column->addWidget(text(p.isFree() ? u"Miễn phí · dự án của bạn"_s : u"Dự án của bạn · đang bán "_s + money(p.priceVnd),
                           QvType::caption()));
    column->addSpacing(12);
    column->addWidget(keyedButton(u"Mở trong trình vẽ"_s, QvButtonVariant::primary, QvButtonSize::large, openKey,
                             currentCallback(state_.onOpenEditor), true));
    return;
  }
  if (isPaid(p)) {
    column->addWidget(new CommunitySection(u"Chọn giấy phép"_s));
    for (const CommunityLicense& license : p.licenses) {
      // Made unselected and with an empty callback; sync() sets both, using the card and licence
      // stored in licenceCards_.
      auto* card = new RadioCard(licenceContent(license, false), {});
      card->setObjectName(u"license-"_s + license.id);
      column->addWidget(card);
      column->addSpacing(10);
      licenceCards_.emplace_back(card, license);
    }
    // Passes no licence, which makes the screen's checkout() use the one selected at that moment.
    // The label is left empty because it depends on the selection and is written by sync().
    buy_ = keyedButton(QString(), QvButtonVariant::primary, QvButtonSize::large, ScreenIds::navKey(ScreenIds::kCheckout),
                       currentCallback(state_.onCheckout, std::optional<QString>()), true);
    column->addWidget(buy_);
    // A bought project keeps the buy button, as further licences can be added, and gains the one
    // that opens the user's copy.
    if (p.owned) {
      column->addSpacing(10);
      column->addWidget(keyedButton(u"Đã mua · mở trong trình vẽ"_s, QvButtonVariant::secondary, QvButtonSize::regular, openKey,
                               currentCallback(state_.onOpenEditor), true));
    }
    column->addSpacing(10);
    column->addWidget(text(u"Tải lại không giới hạn. Hoàn tiền trong 7 ngày nếu tệp lỗi."_s, QvType::caption()));
    return;
  }
  auto* free = new RoundedPanel(CommunityTones::at(CommunityTones::kSuccess, 20), CommunityTones::at(CommunityTones::kSuccess, 115), 10, 14);
  free->column()->setSpacing(4);
  free->column()->addWidget(text(u"Miễn phí"_s, QvType::body().withWeight(700).withColor(QColor::fromRgba(CommunityTones::kSuccess))));
  free->column()->addWidget(text(p.licenseNote, QvType::caption().withSize(12)));
  column->addWidget(free);
  column->addSpacing(12);
  download_ = keyedButton(QString(), QvButtonVariant::primary, QvButtonSize::large, u"project-download"_s,
                          currentCallback(state_.onDownload), true);
  column->addWidget(download_);
  column->addSpacing(10);
  column->addWidget(keyedButton(u"Mở để remix trong Quorvel"_s, QvButtonVariant::secondary, QvButtonSize::regular, openKey,
                           currentCallback(state_.onOpenEditor), true));
  column->addSpacing(10);
  // Goes to the same checkout as a purchase, with "tip" in place of a licence id.
  column->addWidget(keyedButton(u"Ủng hộ tác giả (tuỳ ý)"_s, QvButtonVariant::ghost, QvButtonSize::regular,
                           ScreenIds::navKey(ScreenIds::kCheckout), currentCallback(state_.onCheckout, std::optional<QString>(u"tip"_s)), true));
}

// With bounded set, the box gets a scroll area of its own and a stretch that pushes the info panel
// to the bottom when there is height to spare. Otherwise the caller puts the box into a column
// that already scrolls, and the panel simply follows the purchase block.
QWidget* ProjectPageView::aside(bool bounded) {
  const CommunityProject& p = *state_.project;
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* title = text(p.title, QvType::title());
  title->setHeading(true);
  column->addWidget(title);
  column->addSpacing(6);
  // The longer detail line is preferred, and meta stands in when it is empty.
  column->addWidget(text(p.detail.isEmpty() ? p.meta : p.detail, QvType::mono12().withColor(CommunityTones::muted())));
  column->addSpacing(18);
  column->addWidget(authorCard());
  column->addSpacing(18);
  purchaseBlock(column);
  auto* info = new RoundedPanel(CommunityTones::deep(), CommunityTones::border(), 10, 14);
  // Only a paid project can forbid remixing: a free one reads as allowed even with remixable
  // unset.
  const bool remixAllowed = !(isPaid(p) && !p.remixable);
  info->column()->addWidget(new KeyValueRow({u"Engine"_s, p.engines, false, false, std::nullopt}));
  info->column()->addWidget(new KeyValueRow({u"Bảng màu"_s, p.palette, false, false, std::nullopt}));
  info->column()->addWidget(new KeyValueRow({u"Remix"_s, remixAllowed ? u"được phép"_s : u"chỉ dùng trong game"_s, false, false, std::nullopt}));
  if (bounded) {
    column->addSpacing(20);
    column->addStretch(1);
    column->addWidget(info);
    auto* scroll = scrollingColumn(box);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return scroll;
  }
  column->addSpacing(20);
  column->addWidget(info);
  return box;
}

// Paints the surface colour behind the whole page, as the containers made above draw no background
// themselves.
void ProjectPageView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

}  // namespace quorvel
