#pragma once
// The studio's card of the seller's listings: the heading with the link to the community, then a table
// (from 700 px of the card's width: project, status, price, sales, earnings and the edit link) or, when
// narrower, one stacked entry per listing. Also the status pill the rows show.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QVBoxLayout;

namespace quorvel {

// A 24 px pill of corner radius 6 in the status colour at 14 %: a 6 px dot and the status label.
class StudioStatusPill : public QWidget {
  Q_OBJECT

 public:
  explicit StudioStatusPill(ListingStatus status, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  static QColor colorOf(ListingStatus status);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ListingStatus status_;
};

class StudioListings : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTableWidth = 700;

  // onCommunity, onEdit must not throw: the screen hands over guarded callbacks.
  StudioListings(std::vector<StudioListing> listings, std::function<void()> onCommunity, std::function<void()> onEdit,
                 QWidget* parent = nullptr);

  bool isTable() const { return table_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild(bool table);
  QWidget* tableRows();
  QWidget* stackedRows();

  std::vector<StudioListing> listings_;
  std::function<void()> onEdit_;
  QVBoxLayout* column_ = nullptr;
  QWidget* rows_ = nullptr;
  bool table_ = true;
  bool built_ = false;
};

}  // namespace quorvel
