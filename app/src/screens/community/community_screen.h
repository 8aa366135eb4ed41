#pragma once
// The community page (ScreenIds::kCommunity): the projects of the community back-end by tab, kind and search
// text, or the user's bought and downloaded ones, as a grid of cards in the community frame. Every
// change of filter starts a load; only the newest load started changes the page (typing starts one per
// keystroke and answers may come back in any order), and none changes a page that is gone.

#include <optional>
#include <vector>

#include "app/src/screens/community/community_page.h"
#include "app/src/screens/community/community_view.h"

namespace quorvel {

class CommunityRepository;

class CommunityScreen : public CommunityPage {
  Q_OBJECT

 public:
  explicit CommunityScreen(ProviderContainer& container, QWidget* parent = nullptr);

  CommunityView* view() const { return view_; }
  const std::optional<std::vector<CommunityProject>>& projects() const { return projects_; }
  int ownedCount() const { return ownedCount_; }

  void setTab(CommunityTab tab);
  void setKind(std::optional<CommunityKind> kind);
  void setOwned();
  void setQuery(const QString& query);
  // The community route chosen again while shown: back from the owned view to the tab it left.
  void leaveOwned();

 private:
  struct Filter {
    CommunityTab tab;
    std::optional<CommunityKind> kind;
    QString query;
    bool ownedOnly;
  };

  // atOnce: answers at hand are shown within the call, for the page being built.
  void reload(bool atOnce = false);
  void apply(int generation, std::vector<CommunityProject> projects, int ownedCount);
  void toggleLike(const CommunityProject& project);
  void sync();
  void loadFailed(const QString& text);
  // The owned list narrowed to the kind and to titles holding the trimmed query, in lower case.
  static std::vector<CommunityProject> ownedMatching(const std::vector<CommunityProject>& owned, const Filter& filter);

  std::shared_ptr<CommunityRepository> repository_;
  CommunityView* view_ = nullptr;
  CommunityTab tab_ = CommunityTab::hot;
  std::optional<CommunityKind> kind_;
  QString query_;
  bool ownedOnly_ = false;
  std::optional<std::vector<CommunityProject>> projects_;
  int ownedCount_ = 0;
  int generation_ = 0;
};

}  // namespace quorvel
