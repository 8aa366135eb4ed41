#pragma once
// The view of the phone community: the title with the sell button, the search pill, the four filter
// chips, the grid of project cards (or "Chưa có dự án nào" after a load that found none) and the tab
// bar. Fed one State; the search field lives as long as the view, so typing and focus survive.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QVBoxLayout;

namespace quorvel {

class NoticeBanner;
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
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* card(const CommunityProject& project);

  State state_;
  PhoneSearchField* search_ = nullptr;
  QVBoxLayout* chipRow_ = nullptr;
  QWidget* chipBox_ = nullptr;
  NoticeBanner* notice_ = nullptr;
  QVBoxLayout* contentHolder_ = nullptr;
  QWidget* content_ = nullptr;
};

}  // namespace quorvel
