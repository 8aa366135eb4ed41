#pragma once
// The index panel of the indexed colour screen: a heading with the palette's length, a four-column grid
// of IndexTiles, the card of the selected index (its swatch and pixel count, the hex field, the 16
// suggested colours and the merge row) and the highlight switch. Stateless: it shows an IndexPanelState
// and reports through its actions; only the hex field keeps its own text and error until the selection
// or the selected colour changes.

#include <optional>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"

class QGridLayout;
class QvButton;
class QvColorSwatch;
class QvSectionLabel;
class QvStyledText;
class QvTapArea;
class QvTextField;
class QvWrapLayout;

namespace quorvel {

class IndexTile;
class PanelCard;
class SwitchRow;

class IndexPanel : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kHexError = QStringLiteral("Mã màu dạng #rrggbb");
  static constexpr int kColumns = 4;

  explicit IndexPanel(QWidget* parent = nullptr);

  void setState(IndexPanelState state);

  const std::vector<IndexTile*>& tiles() const { return tiles_; }
  QvTextField* hexField() const { return hex_; }
  const std::vector<QvColorSwatch*>& suggestionSwatches() const { return suggestions_; }
  QvTapArea* mergePicker() const;
  QvButton* mergeButton() const { return merge_; }
  SwitchRow* highlightRow() const { return highlight_; }
  PanelCard* card() const { return card_; }

 private:
  class Swatch;
  class Picker;

  void syncTiles();
  void syncCard();
  void submitHex(const QString& text);
  void openPicker();

  IndexPanelState state_;
  QvSectionLabel* heading_ = nullptr;
  QWidget* grid_ = nullptr;
  QGridLayout* gridLayout_ = nullptr;
  std::vector<IndexTile*> tiles_;
  PanelCard* card_ = nullptr;
  Swatch* swatch_ = nullptr;
  QvStyledText* caption_ = nullptr;
  QvTextField* hex_ = nullptr;
  std::optional<std::pair<int, Color>> hexShows_;
  QvWrapLayout* suggestionRow_ = nullptr;
  std::vector<QvColorSwatch*> suggestions_;
  Picker* picker_ = nullptr;
  QvButton* merge_ = nullptr;
  SwitchRow* highlight_ = nullptr;
};

}  // namespace quorvel
