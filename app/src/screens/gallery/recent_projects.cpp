/*
 * Puts together the gallery's list of recent projects: a heading with a hint, then either the card
 * grid or a message that nothing matched. setProjects switches between the two and passes the list
 * on to the grid, which makes the cards and asks columnsFor how many fit its width.
 */
#include "app/src/screens/gallery/recent_projects.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/project_grid.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kHeadingGap = 8;
constexpr int kUnderHeading = 12;
constexpr int kNoMatchSpace = 40;
constexpr int kColumnStep = 316;  // a card of 300 and its gap
constexpr int kMaxColumns = 4;
}  // namespace

// The last card needs no gap after it, so one gap is added to the width before dividing: 931 px
// gives 947 / 316, so 2 columns, and 932 px gives exactly 3. Clamping before the cast keeps a huge
// width within int's range.
int RecentProjects::columnsFor(double width) {
  if (!std::isfinite(width)) return 1;
  const double columns = std::floor((width + ProjectGrid::kGap) / kColumnStep);
  return static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(kMaxColumns)));
}

RecentProjects::RecentProjects(QWidget* parent) : QWidget(parent) {
  // Made before the grid, which takes a reference to it.
  thumbnails_ = new ThumbnailImages(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* heading = new QHBoxLayout;
  heading->setSpacing(kHeadingGap);
  heading->addWidget(new QvSectionLabel(u"Gần đây"_s, this));
  auto* hint = new QvElidedLine(u"Giữ và kéo để gom vào thư mục"_s, QvType::caption(), this);
  hint->setObjectName(u"gallery-hint"_s);
  hint->setAlignment(Qt::AlignRight);
  hint->setFixedHeight(static_cast<int>(std::ceil(QvType::caption().lineHeightPx())));
  heading->addWidget(hint, 1, Qt::AlignVCenter);
  column->addLayout(heading);
  column->addSpacing(kUnderHeading);

  noMatch_ = new QWidget(this);
  auto* noMatchColumn = new QVBoxLayout(noMatch_);
  noMatchColumn->setContentsMargins(0, kNoMatchSpace, 0, kNoMatchSpace);
  noMatchText_ = new QvStyledText(QString(), QvType::body(), noMatch_);
  noMatchText_->setAlignment(Qt::AlignHCenter);
  noMatchColumn->addWidget(noMatchText_);
  noMatch_->hide();
  column->addWidget(noMatch_);

  grid_ = new ProjectGrid(&RecentProjects::columnsFor, *thumbnails_, this);
  column->addWidget(grid_);
}

RecentProjects::~RecentProjects() = default;

void RecentProjects::setProjects(std::vector<ProjectSummary> projects, const QDateTime& now, OpenProject onOpen,
                                 const QString& rawSearch) {
  if (projects.empty()) {
    noMatchText_->setText(GalleryListing::noMatchText(rawSearch));
    noMatch_->show();
    grid_->hide();
    // The hidden grid still gets the empty list, so it releases its cards and cardOf finds none of
    // the old projects.
    grid_->setProjects({}, now, std::move(onOpen));
    return;
  }
  noMatch_->hide();
  // Shown before it gets the list, because the grid's fallback of laying out a first screenful
  // works only while it is visible.
  grid_->show();
  grid_->setProjects(std::move(projects), now, std::move(onOpen));
}

// Null also for a listed project whose card is not made at the moment, such as one far out of
// view.
ProjectCard* RecentProjects::cardOf(const QString& projectId) const { return grid_->cardOf(projectId); }

// isHidden looks at the message's own state, so the text is returned even while the page around it
// is not on screen.
QString RecentProjects::noMatchText() const { return noMatch_->isHidden() ? QString() : noMatchText_->text(); }

}  // namespace quorvel
