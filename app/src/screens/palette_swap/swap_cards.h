#pragma once
// The colour-variant screen's workspace: a caption, then a scrolling grid of cards (the base sprite, then
// every variant, each with its preview, file name and first mass colours) closed by the add card. Three
// columns from 820 px of width, two from 520, else one; every card keeps the 135 : 151 shape. Cards are
// updated in place; only a change in their number adds or removes card widgets.

#include <vector>

#include <QWidget>

#include "app/src/screens/palette_swap/swap_state.h"

class QGridLayout;
class QScrollArea;
class QvTapArea;

namespace quorvel {

class SwapCard;

class SwapCards : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 16;
  static constexpr int kThreeColumnsFrom = 820;
  static constexpr int kTwoColumnsFrom = 520;

  explicit SwapCards(QWidget* parent = nullptr);

  void setState(SwapCardsState state);
  const SwapCardsState& state() const { return state_; }
  static int columnsFor(int width);
  int columns() const { return columns_; }
  // The card of v (-1 the base), or null.
  SwapCard* card(int v) const;
  QvTapArea* addCard() const { return addCard_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void regrid();

  SwapCardsState state_;
  QScrollArea* scroll_ = nullptr;
  QWidget* grid_ = nullptr;
  QGridLayout* layout_ = nullptr;
  std::vector<SwapCard*> cards_;
  QvTapArea* addCard_ = nullptr;
  int columns_ = 0;
};

}  // namespace quorvel
