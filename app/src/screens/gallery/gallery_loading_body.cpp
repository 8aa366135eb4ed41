/*
 * Builds the loading page once in the constructor and afterwards only arranges, shows and hides
 * its widgets. The top part (banner if offline, header, quick-start blocks) and the panel of
 * skeleton cards are handed to PagePanes, which places them when setBodyInfo passes on the hinge
 * and margin. The number of visible blocks and the bar's length follow the width, through the
 * resizeEvent of QuickBlocks and that of the body.
 */
#include "app/src/screens/gallery/gallery_loading_body.h"

#include <QVariantAnimation>  // qv_skeleton.h holds a QPointer to one
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/gallery_header.h"
#include "app/src/screens/gallery/offline_banner.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/quick_start.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/gallery/skeleton_card.h"
#include "app/src/screens/library/card_grid.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_panel.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_skeleton.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kQuickBlockStep = 188;
constexpr int kQuickBlocks = 5;
constexpr double kPill = 9999;
}  // namespace

// The quick-start placeholder: equal blocks 16 apart, as many as the width allows.
class GalleryLoadingBody::QuickBlocks : public QWidget {
 public:
  explicit QuickBlocks(QWidget* parent = nullptr) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(CardGrid::kGap);
    for (int i = 0; i < kQuickBlocks; ++i) {
      auto* block = new QvSkeleton(std::nullopt, QuickStart::kCardHeight, 12, this);
      // Ignoring the size hint leaves the equal stretch factors to divide the row, so the visible
      // blocks come out equally wide.
      block->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      blocks_.push_back(block);
      row->addWidget(block, 1);
    }
  }
  int shown() const {
    // isHidden reads each block's own flag, so the count is right even while the page itself is
    // not on screen, when isVisible would be false for every block.
    return static_cast<int>(std::count_if(blocks_.begin(), blocks_.end(), [](QWidget* b) { return !b->isHidden(); }));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const int count = quickBlocksFor(width());
    // The blocks are hidden, not deleted, so they can return when the row widens; the layout gives
    // a hidden block's space to the others.
    for (int i = 0; i < kQuickBlocks; ++i) blocks_[i]->setVisible(i < count);
  }

 private:
  std::vector<QvSkeleton*> blocks_;
};

int GalleryLoadingBody::quickBlocksFor(double width) {
  // Infinity and NaN are caught here, because converting either to int below would be undefined.
  if (!std::isfinite(width) || width >= QuickStart::kOneRowWidth) return kQuickBlocks;
  // A width of 600 gives 600 / 188 = 3.19, so 3 blocks; a width of 100 gives 0, which the clamp
  // raises to 1.
  return std::clamp(static_cast<int>(std::floor(width / kQuickBlockStep)), 1, kQuickBlocks);
}

GalleryLoadingBody::GalleryLoadingBody(bool offline, std::function<void()> onNewCanvas, QWidget* parent)
    : LibraryBody(parent), offline_(offline) {
  auto* subtitle = new QvSkeleton(260, 14, 6);
  auto* search = new QvSkeleton(std::nullopt, 44, kPill);
  search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  header_ = new GalleryHeader(subtitle, search, std::move(onNewCanvas));
  quick_ = new QuickBlocks;

  auto* top = new QWidget;
  auto* topColumn = new QVBoxLayout(top);
  topColumn->setContentsMargins(0, 0, 0, 0);
  topColumn->setSpacing(GalleryBody::kSectionGap);
  if (offline_) topColumn->addWidget(new OfflineBanner);
  topColumn->addWidget(header_);
  topColumn->addWidget(new QvPanel(u"Bắt đầu nhanh"_s, quick_, 12));

  grid_ = new CardGrid(&RecentProjects::columnsFor);
  std::vector<QWidget*> cards;
  for (int i = 0; i < kSkeletonCards; ++i) cards.push_back(new SkeletonCard);
  grid_->setCards(cards);
  auto* recent = new QvPanel(u"Gần đây"_s, grid_, 12);
  recent->setAccessibleName(u"Đang tải dự án"_s);

  // The two false arguments mean no scrolling and no centring. The parts sit in no layout until
  // the first setBodyInfo makes the panes arrange them.
  panes_ = new PagePanes(top, recent, GalleryBody::kSectionGap, false, false, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes_);

  // The bar is a direct child outside the layout, so it overlaps the page instead of pushing it
  // down; resizeEvent has to give it its geometry.
  bar_ = new QvProgressBar(std::nullopt, this);
  bar_->setBarHeight(2);
  bar_->setColor(QColor::fromRgba(QvColors::accent));
  bar_->setTrackColor(Qt::transparent);
  bar_->setSemanticLabel(u"Đang tải dự án"_s);
}

int GalleryLoadingBody::shownQuickBlocks() const { return quick_->shown(); }

void GalleryLoadingBody::setBodyInfo(const QvBodyInfo& info) { panes_->arrange(info.hinge, galleryMargin(info)); }

void GalleryLoadingBody::resizeEvent(QResizeEvent* event) {
  LibraryBody::resizeEvent(event);
  bar_->setGeometry(0, 0, width(), 2);
  bar_->raise();
}

}  // namespace quorvel
