/*
 * Shows a seller's listings in a card, as a six-column table when there is room and as stacked
 * entries otherwise. The heading with its community link is built once, while the rows below are
 * rebuilt whenever a resize crosses the width limit. Both layouts read the same stored listings
 * and share the thumbnail, status pill and edit link. The status pill measures and paints its own
 * text, so its size and its drawing must agree.
 */
#include "app/src/screens/studio/studio_listings.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/community/community_project_card.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPad = 20;
constexpr int kHeaderRow = 40;
constexpr int kRow = 57;
// The stretches of the six columns add up to 100, so each reads as a percentage. They must match
// the headings and the column span of the dividers in tableRows.
constexpr int kStretch[] = {32, 17, 14, 14, 18, 5};

QvTextStyle pillStyle() { return QvType::mono().withSize(12).withWeight(700); }

// An underlined accent link in the caption style, keyed and spoken as given.
QvTapArea* link(const QString& label, const QString& spoken, const QString& key, std::function<void()> onTap) {
  auto* area = new QvTapArea;
  // The edit links pass an empty key, since the same link repeats for every listing; only the
  // community link gets an object name.
  if (!key.isEmpty()) area->setObjectName(key);
  area->setSemanticLabel(spoken);
  // The area that takes the tap may be larger than the painted face, so a short label still offers
  // a 44 × 44 target.
  area->setMinSize({44, 44});
  QvTextStyle style = QvType::caption().withColor(CommunityTones::accent());
  // The face keeps room round the text for the focus ring, which would otherwise run over the letters.
  constexpr int inset = QvTapArea::kTextClearOfRing;
  // Rounding up keeps a fractional text width from losing its last pixel, and the inset counts
  // once for each side.
  const int width = static_cast<int>(std::ceil(QvText::measure(label, style).width())) + 2 * inset;
  const int height = static_cast<int>(std::ceil(style.lineHeightPx())) + 2 * inset;
  // The label and style are captured by copy because the face paints long after this function has
  // returned.
  new QvTapFace(area, width, height, [label, style](QPainter& painter, const QRectF& face, const QvInteraction&) {
    // Taking the inset off again gives back the text's own box, so the underline is as wide as the
    // letters and not as the face.
    const QRectF box = face.adjusted(inset, inset, -inset, -inset);
    QvText::draw(painter, box, label, style, QvTextOptions::oneLine().uncut());
    painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), CommunityTones::accent());
  });
  area->setOnTap(std::move(onTap));
  return area;
}

QWidget* thumbTile(PreviewSprite sprite) {
  auto* tile = new RoundedPanel(CommunityTones::deep(), Qt::transparent, 6, 0);
  tile->setFixedSize(32, 32);
  tile->column()->addWidget(new community::SpriteThumb(sprite, 2, false), 0, Qt::AlignCenter);
  return tile;
}

QvStyledText* monoText(const QString& value, int size) {
  return new QvStyledText(value, QvType::mono().withSize(size).withColor(CommunityTones::soft()));
}

}  // namespace

StudioStatusPill::StudioStatusPill(ListingStatus status, QWidget* parent) : QWidget(parent), status_(status) {
  // A fixed policy makes layouts keep the pill at its sizeHint instead of stretching it over the
  // cell.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The label is painted rather than held by a child widget, so it has to be given to assistive
  // tools separately.
  setAccessibleName(ListingStatuses::label(status));
}

QColor StudioStatusPill::colorOf(ListingStatus status) {
  switch (status) {
    case ListingStatus::live:
    case ListingStatus::free:
      return QColor::fromRgba(CommunityTones::kSuccess);
    case ListingStatus::review:
      return QColor::fromRgba(CommunityTones::kWarning);
    // A draft leaves the switch and takes the muted colour below, as would a status without a case
    // of its own.
    case ListingStatus::draft:
      break;
  }
  return CommunityTones::muted();
}

QSize StudioStatusPill::sizeHint() const {
  // The width is 8 of padding, a dot of 6, a gap of 6, the text and 8 of padding. A text 40.2 wide
  // gives 41 + 28 = 69.
  return {static_cast<int>(std::ceil(QvText::measure(ListingStatuses::label(status_), pillStyle()).width())) + 8 + 6 + 6 + 8, 24};
}

void StudioStatusPill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor color = colorOf(status_);
  QColor fill = color;
  // Only the copy is made translucent; the dot and the text keep the full colour.
  fill.setAlphaF(0.14f);
  QvPainting::roundedBox(painter, QRectF(rect()), 6, fill);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  // At the hinted height of 24 the dot starts at (24 - 6) / 2 = 9.
  painter.drawEllipse(QRectF(8, (height() - 6) / 2.0, 6, 6));
  // The text starts at 20, which is the 8 + 6 + 6 counted in sizeHint; a change to one needs the
  // same change in the other.
  QvText::draw(painter, QRectF(20, 0, width() - 20, height()), ListingStatuses::label(status_), pillStyle(), color,
               QvTextOptions::oneLine().uncut());
}

// The edit callback is kept in a member because every rebuild makes new edit links. The community
// callback is moved into the heading's link, which is never rebuilt.
StudioListings::StudioListings(std::vector<StudioListing> listings, std::function<void()> onCommunity, std::function<void()> onEdit,
                               QWidget* parent)
    : QWidget(parent), listings_(std::move(listings)), onEdit_(std::move(onEdit)) {
  setObjectName(u"studio-listings"_s);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(kPad, kPad, kPad, 8);
  column_->setSpacing(0);
  auto* head = new QHBoxLayout;
  head->addWidget(new QvStyledText(u"Tin đăng của bạn"_s, QvType::body().withWeight(700).withColor(CommunityTones::text())), 1);
  head->addWidget(link(u"Xem trên cộng đồng"_s, u"Xem trên cộng đồng"_s, ScreenIds::navKey(ScreenIds::kCommunity), std::move(onCommunity)), 0,
                  Qt::AlignVCenter);
  column_->addLayout(head);
  column_->addSpacing(8);
  // The heading must already be in the column, since rebuild appends the rows below it. The table
  // is only a first choice: a resize to less than kTableWidth replaces it.
  rebuild(true);
}

void StudioListings::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const bool table = width() >= kTableWidth;
  // Resizes that stay on one side of the limit keep the existing row widgets.
  if (table != table_) rebuild(table);
}

void StudioListings::rebuild(bool table) {
  table_ = table;
  // The old rows have to be handed over before rows_ is overwritten, as it is the pointer this
  // class uses to reach them.
  if (rows_) retire(rows_);
  rows_ = table ? tableRows() : stackedRows();
  column_->addWidget(rows_);
}

// Row 0 of the grid holds the headings. Each listing then takes two grid rows, a divider across
// all columns and the cells below it, so listing i, counted from 0, has its divider in row 2i + 1
// and its cells in row 2i + 2. With no listings only the headings remain.
QWidget* StudioListings::tableRows() {
  auto* box = new QWidget;
  box->setObjectName(u"studio-table"_s);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);
  for (int c = 0; c < 6; ++c) grid->setColumnStretch(c, kStretch[c]);
  // The empty last heading stands over the edit links and keeps the list at six entries.
  const QStringList heads{u"DỰ ÁN"_s, u"TRẠNG THÁI"_s, u"GIÁ"_s, u"BÁN / TẢI"_s, u"DOANH THU"_s, QString()};
  for (int c = 0; c < heads.size(); ++c) {
    auto* head = new QvStyledText(heads[c], QvType::sectionLabel());
    head->setMinimumHeight(kHeaderRow);
    grid->addWidget(head, 0, c, Qt::AlignVCenter);
  }
  grid->setRowMinimumHeight(0, kHeaderRow);
  int row = 1;
  for (const StudioListing& listing : listings_) {
    // The increment moves on to the row of the cells: the first divider goes to row 1, and
    // everything below it uses row 2.
    grid->addWidget(new QvDivider(Qt::Horizontal), row++, 0, 1, 6);
    grid->setRowMinimumHeight(row, kRow);
    auto* project = new QWidget;
    auto* projectRow = new QHBoxLayout(project);
    projectRow->setContentsMargins(0, 0, 0, 0);
    projectRow->setSpacing(10);
    projectRow->addWidget(thumbTile(listing.sprite));
    // The title takes the width left beside the 32 wide thumbnail and is elided when it does not
    // fit.
    projectRow->addWidget(new QvElidedLine(listing.title, QvType::bodySmall().withColor(CommunityTones::text())), 1);
    project->setMinimumWidth(0);
    grid->addWidget(project, row, 0, Qt::AlignVCenter);
    grid->addWidget(new StudioStatusPill(listing.status), row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(monoText(listing.price, 13), row, 2, Qt::AlignVCenter);
    grid->addWidget(monoText(listing.sales, 13), row, 3, Qt::AlignVCenter);
    auto* earnings = monoText(listing.earnings, 13);
    earnings->setMaxLines(2);
    grid->addWidget(earnings, row, 4, Qt::AlignVCenter);
    // link takes the callback by value, so each row gets its own copy. Moving onEdit_ instead
    // would leave it empty for the next row and the next rebuild.
    grid->addWidget(link(u"Sửa"_s, u"Sửa tin đăng"_s, QString(), onEdit_), row, 5, Qt::AlignLeft | Qt::AlignVCenter);
    ++row;
  }
  return box;
}

// Stacks each listing as a divider and an entry: thumbnail on the left, title, pill and figures in
// the middle, edit link on the right. No heading names the figures here.
QWidget* StudioListings::stackedRows() {
  auto* box = new QWidget;
  box->setObjectName(u"studio-stacked"_s);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (const StudioListing& listing : listings_) {
    column->addWidget(new QvDivider(Qt::Horizontal));
    auto* entry = new QWidget;
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 10, 0, 10);
    row->setSpacing(12);
    row->addWidget(thumbTile(listing.sprite), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(new QvElidedLine(listing.title, QvType::bodySmall().withColor(CommunityTones::text())));
    texts->addWidget(new StudioStatusPill(listing.status), 0, Qt::AlignLeft);
    // Price, sales and earnings share one line, in the order of the table's columns.
    texts->addWidget(monoText(listing.price + u" · "_s + listing.sales + u" · "_s + listing.earnings, 12));
    // The stretch gives the texts all the spare width, which pushes the edit link to the right
    // edge.
    row->addLayout(texts, 1);
    row->addWidget(link(u"Sửa"_s, u"Sửa tin đăng"_s, QString(), onEdit_), 0, Qt::AlignVCenter);
    column->addWidget(entry);
  }
  return box;
}

void StudioListings::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset runs the outline through pixel centres, so a line one pixel wide stays
  // sharp and inside the widget.
  QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, CommunityTones::card(), CommunityTones::border());
}

}  // namespace quorvel
