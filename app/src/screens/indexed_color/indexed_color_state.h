#pragma once
// What the indexed colour view shows and the actions it offers, computed by IndexedColorScreen at every
// redraw. An action left empty disables its control: an empty palette leaves recolouring, merging,
// "set as main palette" and the exports without one.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/screens/indexed_color/indexed_rules.h"
#include "core/src/io/palette_io.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// The index panel: a tile per palette index, the selected index's card and the highlight switch.
struct IndexPanelState {
  std::vector<Color> colors;
  std::vector<std::int64_t> usage;
  std::optional<int> selected;  // none only for an empty palette
  std::vector<Color> suggestions;
  // The indices the selected one can merge into, with their labels ("#3 Đỏ thẫm").
  std::vector<std::pair<int, QString>> mergeChoices;
  std::optional<int> mergeTarget;
  bool highlight = true;

  std::function<void(int)> onSelect;
  std::function<void(Color)> onRecolor;
  std::function<void(int)> onMergeTarget;
  std::function<void()> onMerge;
  std::function<void(bool)> onHighlight;
};

// One row of the lookup table as the row chooser shows it.
struct LutRowItem {
  QString name;
  std::vector<Color> colors;
};

// One preview of the centre column.
struct PreviewItem {
  PixelBufferPtr pixels;
  QString name;
};

// The centre column: the explanation, the previews and the row chooser.
struct CenterState {
  QString explanation;
  std::vector<PreviewItem> previews;
  std::vector<LutRowItem> rows;
  int lutRow = 0;
  std::function<void(int)> onRow;
  std::function<void()> onSetMain;
};

// The side panel: the table as a picture, the figures and the export links.
struct LutPanelState {
  PixelBufferPtr lutImage;  // none for an empty palette
  std::vector<IndexFigure> figures;
  QString lutLink;
  QString paletteSlug;
  QString spriteLink;
  std::function<void()> onExportLut;
  std::function<void(PaletteFormat)> onExportPalette;
  std::function<void()> onExportSprite;
  std::function<void()> onExportShader;
};

struct IndexedColorState {
  IndexPanelState indices;
  CenterState center;
  LutPanelState lut;
};

}  // namespace quorvel
