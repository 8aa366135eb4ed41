#pragma once
// The gallery drawn as shimmering placeholders while the project list loads: the header with placeholder
// subtitle and search and a working "Tạo canvas", a row of quick-start blocks, six skeleton cards laid out
// like the project grid, optionally the offline banner first, and a thin running bar over the top edge.
// Nothing scrolls.

#include <functional>
#include <vector>

#include "app/src/screens/library/library_body.h"

class QvProgressBar;
class QvSkeleton;

namespace quorvel {

class CardGrid;
class GalleryHeader;
class PagePanes;

class GalleryLoadingBody : public LibraryBody {
  Q_OBJECT

 public:
  static constexpr int kSkeletonCards = 6;

  GalleryLoadingBody(bool offline, std::function<void()> onNewCanvas, QWidget* parent = nullptr);

  void setBodyInfo(const QvBodyInfo& info) override;

  // The quick-start blocks for a width: 5 from 914 on, else width integer-divided by 188, clamped to 1..5.
  static int quickBlocksFor(double width);
  int shownQuickBlocks() const;
  GalleryHeader* header() const { return header_; }
  CardGrid* grid() const { return grid_; }
  QvProgressBar* bar() const { return bar_; }
  bool showsBanner() const { return offline_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class QuickBlocks;

  bool offline_;
  GalleryHeader* header_ = nullptr;
  QuickBlocks* quick_ = nullptr;
  CardGrid* grid_ = nullptr;
  PagePanes* panes_ = nullptr;
  QvProgressBar* bar_ = nullptr;
};

}  // namespace quorvel
