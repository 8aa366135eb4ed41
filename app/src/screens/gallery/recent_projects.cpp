#include "app/src/screens/gallery/recent_projects.h"

#include <QHBoxLayout>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "app/src/screens/library/card_grid.h"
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

int RecentProjects::columnsFor(double width) {
  if (!std::isfinite(width)) return 1;
  const double columns = std::floor((width + CardGrid::kGap) / kColumnStep);
  return static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(kMaxColumns)));
}

RecentProjects::RecentProjects(QWidget* parent) : QWidget(parent) {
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

  grid_ = new CardGrid(&RecentProjects::columnsFor, this);
  column->addWidget(grid_);
}

RecentProjects::~RecentProjects() = default;

void RecentProjects::setProjects(const std::vector<ProjectSummary>& projects, const QDateTime& now, OpenProject onOpen,
                                 const QString& rawSearch) {
  projects_ = projects;
  now_ = now;
  onOpen_ = std::move(onOpen);
  shown_.clear();
  if (projects.empty()) {
    noMatchText_->setText(GalleryListing::noMatchText(rawSearch));
    noMatch_->show();
    grid_->hide();
    grid_->setCards({});
    return;
  }
  noMatch_->hide();
  grid_->show();
  shown_.reserve(projects.size());
  showMore();
}

void RecentProjects::showMore() {
  int made = 0;
  while (shown_.size() < projects_.size()) {
    const ProjectSummary& project = projects_[shown_.size()];
    QPointer<ProjectCard>& card = cards_[project.id()];
    if (!card) {
      if (made == kNewCardsPerTurn) break;
      card = new ProjectCard(*thumbnails_, grid_);
      ++made;
    }
    card->setProject(project, projectMeta(project, now_), [onOpen = onOpen_, project] { onOpen(project); });
    shown_.push_back(card);
  }
  grid_->setCards(shown_);
  if (pendingCards() == 0) return;
  if (turnAsked_) return;  // the turn already asked for carries on with whatever list is current then
  turnAsked_ = true;
  QTimer::singleShot(0, this, [this] {
    turnAsked_ = false;
    if (pendingCards() > 0) showMore();
  });
}

ProjectCard* RecentProjects::cardOf(const QString& projectId) const { return cards_.value(projectId); }

QString RecentProjects::noMatchText() const { return noMatch_->isHidden() ? QString() : noMatchText_->text(); }

}  // namespace quorvel
