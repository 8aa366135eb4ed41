#pragma once
// The seller studio (ScreenIds::kStudio) in the community frame: the figures, daily revenue and
// listings of a chosen period and the wallet with its withdrawal. Every load (at the start and after
// each period change) is numbered and only the newest one applies its results; a withdrawal replaces
// the wallet only. Failures show as the frame's notice.

#include <memory>
#include <optional>
#include <vector>

#include "app/src/screens/community/community_page.h"

namespace quorvel {

class CommunityRepository;
class StudioView;

class StudioScreen : public CommunityPage {
  Q_OBJECT

 public:
  explicit StudioScreen(ProviderContainer& container, QWidget* parent = nullptr);

  StudioView* view() const { return view_; }
  StudioRange range() const { return range_; }
  const std::optional<StudioStats>& stats() const { return stats_; }
  const std::vector<StudioListing>& listings() const { return listings_; }
  const std::optional<StudioWallet>& wallet() const { return wallet_; }

  void setRange(StudioRange range);
  // atOnce: answers at hand are shown within the call, for the page being built.
  void reload(bool atOnce = false);
  void withdraw();

 private:
  void sync();

  std::shared_ptr<CommunityRepository> repository_;
  StudioView* view_ = nullptr;
  StudioRange range_ = StudioRange::month;
  std::optional<StudioStats> stats_;
  std::vector<StudioListing> listings_;
  std::optional<StudioWallet> wallet_;
  int generation_ = 0;
};

}  // namespace quorvel
