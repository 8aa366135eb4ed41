#pragma once
// What the colour-variant screen's two views show: the card grid of the base sprite and its variants
// (workspace) and the side panel of the selected variant's colour map. Plain values computed by the
// screen; actions travel as callbacks.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

// One card: v is -1 for the base sprite, else the variant's index.
struct SwapCardState {
  int v = -1;
  QString title;
  QString file;
  PixelBufferPtr preview;
  std::vector<Color> swatches;  // up to three: the first masses under this card's variant
  bool selected = false;
};

struct SwapCardsState {
  std::vector<SwapCardState> cards;
  std::function<void(int v)> onSelect;
  std::function<void()> onAdd;
};

// One row of the colour map: a mass (tappable while a variant is selected) or a kept colour.
struct SwapRowState {
  Color from = 0;
  Color to = 0;
  QString name;
  QString line;
  bool tappable = false;
  bool highlighted = false;
};

struct SwapPanelState {
  QString header;                 // "Bản gốc" or "Biến thể “name”"
  bool variantSelected = false;   // shows the rename and delete buttons
  QString caption;
  std::vector<SwapRowState> rows;
  std::optional<QString> pickerHeading;  // none: no palette picker
  std::vector<Color> palette;
  std::optional<Color> pickedTarget;
  QStringList note;
  std::function<void(int mass)> onSelectMass;
  std::function<void(Color target)> onTarget;
  std::function<void()> onRename;
  std::function<void()> onRemove;
};

}  // namespace quorvel
