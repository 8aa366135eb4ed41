#pragma once
// The gallery's body when there is no project, stateless: the picture and welcome text, "Tạo canvas đầu
// tiên" and "Mở mẫu hiệp sĩ 16×16" (disabled while the sample is being created), and three entry cards
// (import a file, add a palette, start a tileset) in three columns from 640 px, else one.

#include <functional>

#include "app/src/screens/library/library_body.h"

class QvButton;

namespace quorvel {

class CardGrid;
class PagePanes;

struct EmptyEntry {
  QString id;  // the registry id the card leads to
  QString title;
  QString description;
  QString formats;
};

class EmptyBody : public LibraryBody {
  Q_OBJECT

 public:
  static constexpr int kThreeColumnWidth = 640;
  static constexpr int kEntryGridMaxWidth = 900;

  struct State {
    bool busy = false;  // the knight sample is being created
    std::function<void()> onNewCanvas;
    std::function<void()> onKnightSample;
    std::function<void(const QString& id)> onEntry;
  };

  explicit EmptyBody(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  void setBodyInfo(const QvBodyInfo& info) override;

  // The three entries in display order.
  static const std::vector<EmptyEntry>& entries();
  static int entryColumnsFor(double width);
  QvButton* knightButton() const { return knight_; }
  CardGrid* entryGrid() const { return grid_; }

 private:
  State state_;
  QvButton* knight_ = nullptr;
  CardGrid* grid_ = nullptr;
  PagePanes* panes_ = nullptr;
};

}  // namespace quorvel
