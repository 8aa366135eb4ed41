#pragma once
// The view of the community page: the header with the sell button and the search, the tabs (not in the
// owned view), the kind chips with the count, and the grid of project cards, in one scrolling column or
// split at a vertical hinge. Fed one State; the search field lives as long as the view, so typing and
// focus survive every new state.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/community/community_body_shape.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"

class QvSearchField;
class QvStyledText;
class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class CommunityHeader;
class CommunityGrid;

class CommunityView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    CommunityTab tab = CommunityTab::hot;
    std::optional<CommunityKind> kind;
    bool ownedOnly = false;
    std::optional<std::vector<CommunityProject>> projects;  // none: still loading
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void(CommunityTab)> onTab;
    std::function<void(std::optional<CommunityKind>)> onKind;
    std::function<void(const QString&)> onSearch;
    std::function<void()> onSell;
    std::function<void(const CommunityProject&)> onOpen;
    std::function<void(const CommunityProject&)> onLike;
  };

  static constexpr int kWideHeader = 860;

  explicit CommunityView(QWidget* parent = nullptr);

  void setState(State state);
  // Margins by width class, and the hinge split when the body is crossed by a vertical hinge.
  void setBodyInfo(const QvBodyInfo& info);

  QvSearchField* search() const;
  CommunityGrid* grid() const { return grid_; }
  bool isSplit() const { return shape_.split; }
  // Columns of the grid at an available width: (width + 16) / 246, kept within 1 … 6.
  static int columnsFor(int width);

 private:
  void arrange();
  void rebuildFilters();

  State state_;
  CommunityHeader* header_ = nullptr;
  QWidget* filters_ = nullptr;  // tabs, chips and count
  QVBoxLayout* filterColumn_ = nullptr;
  QWidget* top_ = nullptr;  // header and filters
  CommunityGrid* grid_ = nullptr;
  QWidget* frame_ = nullptr;  // the current arrangement
  QVBoxLayout* layout_ = nullptr;
  CommunityBodyShape shape_;
};

// The project cards in columns of equal width, 16 apart both ways; an empty area 200 high while
// loading and the no-match caption for an empty list.
class CommunityGrid : public QWidget {
  Q_OBJECT

 public:
  explicit CommunityGrid(QWidget* parent = nullptr);

  void setCards(std::optional<std::vector<QWidget*>> cards);
  const std::vector<QWidget*>& cards() const { return cards_; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int place(int width, bool apply) const;

  std::vector<QWidget*> cards_;
  bool loading_ = true;
  QvStyledText* empty_ = nullptr;
};

}  // namespace quorvel
