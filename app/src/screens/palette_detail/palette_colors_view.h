#pragma once
// The workspace of the palette detail page, stateless: the palette's name, its chips (colour count and
// tags), the colour grid with the hex code under each colour, the selected colour's card (HEX, RGB,
// brightness and brightness rank), the colours in brightness order with the palette's largest contrast,
// and the catalogue's palettes by likeness as cards, four to a row from 600 px, else two.

#include <functional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "core/src/model/palette.h"

class QGridLayout;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class PaletteSwatch;
class PaletteSwatchGrid;

class PaletteColorsView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;
  static constexpr int kGap = 8;
  static constexpr int kRowGap = 10;
  static constexpr double kSwatchHeightRatio = 0.8;
  static constexpr int kSelectedSwatch = 88;
  static constexpr int kFactRowWidth = 300;
  static constexpr int kStripHeight = 40;
  static constexpr double kWideMinWidth = 600;
  static constexpr int kCardGap = 12;
  static constexpr int kMargin = 24;

  struct Fact {
    QString label;
    QString value;
  };
  struct Similar {
    PalettePtr palette;
    bool selected = false;
  };
  struct State {
    PalettePtr palette;
    QStringList chips;
    int index = 0;
    std::function<void(int)> onPick;
    std::vector<Fact> facts;  // HEX, RGB, brightness, rank
    QString contrast;         // "tương phản tối đa 4.2:1"
    std::vector<Color> byBrightness;
    std::vector<Similar> similar;
    std::function<void(int)> onOpen;  // the index into similar
  };

  explicit PaletteColorsView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  const std::vector<PaletteSwatch*>& swatches() const;
  const std::vector<QvTapArea*>& similarCards() const { return cards_; }
  int similarColumns() const { return columns_; }
  // The text of the fact row with that label, or an empty text.
  QString factValue(const QString& label) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Strip;
  class CardFace;

  void syncSimilar();
  void placeCards();

  State state_;
  QvStyledText* title_ = nullptr;
  QWidget* chipsBox_ = nullptr;
  PaletteSwatchGrid* grid_ = nullptr;
  PaletteSwatch* selected_ = nullptr;
  std::vector<QvStyledText*> factValues_;
  QvStyledText* contrast_ = nullptr;
  Strip* strip_ = nullptr;
  QGridLayout* cardGrid_ = nullptr;
  std::vector<QvTapArea*> cards_;
  std::vector<PalettePtr> cardPalettes_;
  int columns_ = 0;
};

}  // namespace quorvel
