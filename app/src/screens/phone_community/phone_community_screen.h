#pragma once
// The phone layout's community page (ScreenIds::kPhoneCommunity): the back-end's projects of a filter
// chip matching the search text, as phone cards. Every chip or text change starts a load; a result
// applies only while the page is shown and its chip and text are still those the load started with.
// A card opens the phone project page with the project's id percent-encoded, so any id comes back as
// it was. Failures show as a notice under the chips.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/routing/locations.h"

namespace quorvel {

class CommunityRepository;
class PhoneCommunityView;
class ProviderContainer;
class Router;

class PhoneCommunityScreen : public QWidget {
  Q_OBJECT

 public:
  explicit PhoneCommunityScreen(ProviderContainer& container, QWidget* parent = nullptr);

  PhoneCommunityView* view() const { return view_; }
  CommunityTab tab() const { return tab_; }
  const std::optional<std::vector<CommunityProject>>& projects() const { return projects_; }
  const std::optional<QString>& notice() const { return notice_; }

  void setTab(CommunityTab tab);
  void setQuery(const QString& query);

 private:
  // atOnce: answers at hand are shown within the call, for the page being built.
  void load(bool atOnce = false);
  void note(const QString& text);
  void goPhone(const QString& screenId, const QueryItems& query = {});
  void sync();

  ProviderContainer& container_;
  std::shared_ptr<CommunityRepository> repository_;
  std::shared_ptr<Router> router_;
  PhoneCommunityView* view_ = nullptr;
  CommunityTab tab_ = CommunityTab::hot;
  QString query_;
  std::optional<std::vector<CommunityProject>> projects_;
  std::optional<QString> notice_;
};

}  // namespace quorvel
