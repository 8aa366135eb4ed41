#pragma once
// The view of the seller studio inside the community frame: the header (title, period control, sell
// button), the four figures, the revenue chart with the wallet card, and the listings, in one scrolling
// column or, across a vertical fold, in two panes. Fed one State; every piece is rebuilt from it, the
// arrangement only when the body's width class or hinge changes.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/community/community_body_shape.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"

class QVBoxLayout;

namespace quorvel {

class StudioView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    StudioRange range = StudioRange::month;
    std::optional<StudioStats> stats;
    std::vector<StudioListing> listings;
    std::optional<StudioWallet> wallet;
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void(StudioRange)> onRange;
    std::function<void()> onSell;
    std::function<void()> onWithdraw;
    std::function<void()> onCommunity;
    std::function<void()> onEdit;
  };

  static constexpr int kWalletWidth = 382;
  static constexpr int kChartRowWidth = 900;
  static constexpr int kWideHeader = 640;
  static constexpr int kFourFigures = 860;
  static constexpr Vnd kMinimumWithdrawal = 100000;

  explicit StudioView(QWidget* parent = nullptr);

  void setState(State state);
  void setBodyInfo(const QvBodyInfo& info);
  bool isSplit() const { return shape_.split; }

  // The withdraw button's label and whether it may be pressed, for a wallet (none: not loaded yet).
  static QString withdrawLabel(const std::optional<StudioWallet>& wallet);
  static bool canWithdraw(const std::optional<StudioWallet>& wallet);
  // The chart's spoken label: "Biểu đồ doanh thu <days> ngày, <peak text>".
  static QString chartLabel(const std::optional<StudioStats>& stats);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void arrange();
  void fill();
  QWidget* header();
  QWidget* figures();
  QWidget* chart();
  QWidget* wallet();
  QWidget* chartAndWallet();
  QWidget* listings();

  State state_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* frame_ = nullptr;
  QVBoxLayout* first_ = nullptr;   // the column (or the first pane)
  QVBoxLayout* second_ = nullptr;  // the second pane when split
  CommunityBodyShape shape_;
};

}  // namespace quorvel
