#pragma once
// The kind chooser as a view: the tool scaffold with the six kind cards (3, 2 or 1 columns by the room)
// as its workspace and the chosen kind's panel (option choice, facts, features, the open button) beside
// it. Stateless: it shows the State it is given.

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

class QGridLayout;
class QvButton;
class QvSegmented;
class QvStyledText;
class QVBoxLayout;

namespace quorvel {

class ToolScaffold;
class TileTapBox;

class TileKindsView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 440;
  static constexpr int kCardGap = 16;
  static constexpr int kListInsetX = 32;

  struct State {
    QString selected;  // a kind id
    int option = 0;
    std::function<void()> onBack;
    std::function<void(const QString& id)> onSelect;
    std::function<void(int)> onOption;
    std::function<void()> onOpen;
  };

  explicit TileKindsView(QWidget* parent = nullptr);
  void setState(State state);

  // Cards per row for the list's available width: 3 from 820, 2 from 520, else 1.
  static int columnsFor(double width);
  // A card's width: (width − 64 − (columns − 1) × 16) / columns.
  static double cardWidth(double width, int columns);

  ToolScaffold* scaffold() const { return scaffold_; }
  TileTapBox* card(const QString& id) const;
  int columnsShown() const { return columns_; }
  QvSegmented* options() const { return options_; }
  QvButton* openButton() const { return open_; }
  QString chosenName() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Card;
  void placeCards();
  void showKind();

  State state_;
  ToolScaffold* scaffold_ = nullptr;
  QWidget* list_ = nullptr;
  QGridLayout* cards_ = nullptr;
  std::vector<Card*> cardList_;
  int columns_ = 0;
  QString shownKind_;
  QvStyledText* chosen_ = nullptr;
  QvStyledText* use_ = nullptr;
  QvStyledText* optionHeading_ = nullptr;
  QVBoxLayout* optionsHolder_ = nullptr;
  QvSegmented* options_ = nullptr;
  QWidget* facts_ = nullptr;
  QWidget* features_ = nullptr;
  QVBoxLayout* panelColumn_ = nullptr;
  QvButton* open_ = nullptr;
};

}  // namespace quorvel
