#pragma once
// The view of the phone community: the title with the sell button, the search pill, the four filter
// chips, the grid of project cards (or "Chưa có dự án nào" after a load that found none) and the tab
// bar. Fed one State, which it shows in place: the search field, the chips and the grid live as long as
// the view, and a card stays while its project is listed and looks the same, so focus, hover and the
// grid's scroll position survive a new list.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QVBoxLayout;

namespace quorvel {

class NoticeBanner;
class PhoneChip;
class PhoneGrid;
class PhoneSearchField;

class PhoneCommunityView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    CommunityTab tab = CommunityTab::hot;
    std::optional<std::vector<CommunityProject>> projects;  // none: the first load has not come back
    std::optional<QString> notice;                          // a failure to show under the chips
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void(CommunityTab)> onTab;
    std::function<void(const QString&)> onQuery;
    std::function<void()> onSell;
    std::function<void(const CommunityProject&)> onOpen;
    std::function<void(const QString& screenId)> onGo;
  };

  // The chips, in order: label and tab.
  static const std::vector<std::pair<QString, CommunityTab>>& chips();

  explicit PhoneCommunityView(QWidget* parent = nullptr);

  void setState(State state);
  PhoneSearchField* search() const { return search_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct ShownCard {
    CommunityProject project;  // as the card shows it
    QWidget* card = nullptr;
  };

  void syncCards();
  QWidget* card(const CommunityProject& project);

  State state_;
  PhoneSearchField* search_ = nullptr;
  std::vector<std::pair<PhoneChip*, CommunityTab>> chips_;
  NoticeBanner* notice_ = nullptr;
  PhoneGrid* grid_ = nullptr;
  QWidget* empty_ = nullptr;
  std::map<QString, ShownCard> cards_;  // by project id
};

}  // namespace quorvel
