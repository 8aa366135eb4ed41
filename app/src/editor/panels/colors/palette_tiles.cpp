/*
 * Matches a list of tiles to the palette by index. Tiles are added or removed at the end, so those
 * that remain keep their index, key and tap handler, and then each tile is refreshed from the
 * colour at its index.
 */
#include "app/src/editor/panels/colors/palette_tiles.h"

#include "app/src/editor/common/color_of.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/palette.h"

namespace quorvel {

bool syncPaletteTiles(std::vector<SwatchTile*>& tiles, const EditorController& controller, QWidget* parent,
                      const QString& keyPrefix, const std::function<void(int)>& tap) {
  const std::vector<Color>& colors = controller.document().palette->colors();
  // Taken before the loops below make the two lengths equal.
  const bool recount = tiles.size() != colors.size();
  while (tiles.size() > colors.size()) {
    delete tiles.back();
    tiles.pop_back();
  }
  while (tiles.size() < colors.size()) {
    const int index = static_cast<int>(tiles.size());
    // The handler holds its own copy of tap, since the parameter is only a reference for the
    // length of this call.
    auto* tile = new SwatchTile(QColor(), false, [tap, index] { tap(index); }, std::nullopt, std::nullopt, QString(), parent);
    tile->setObjectName(keyPrefix + QString::number(index));
    // A child added to a parent that is already visible stays hidden until it is shown.
    tile->show();
    tiles.push_back(tile);
  }
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Color color = colors[i];
    SwatchTile* tile = tiles[i];
    tile->setColor(colorOf(color));
    // If the palette repeats the primary colour, each of its tiles is selected.
    tile->setTileSelected(color == controller.primary());
    const QString tip = controller.colorName(color) + QLatin1Char(' ') + QString::fromStdString(Rgba::toHex(color));
    tile->setSemanticLabel(tip);
    tile->setTooltip(tip);
  }
  return recount;
}

}  // namespace quorvel
