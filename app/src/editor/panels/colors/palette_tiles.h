#pragma once
// One SwatchTile per colour of the document's palette, for the views that show the palette as swatches
// (the big palette, the palette strip): tiles are made or removed only when the palette's length
// changes; colours, the selection (the primary colour) and the tooltips are updated in place.

#include <functional>
#include <vector>

#include <QString>

class QWidget;

namespace quorvel {

class EditorController;
class SwatchTile;

// Brings tiles up to the controller's palette; new tiles go under parent, keyed keyPrefix + their index,
// and call tap with their index. Returns whether the number of tiles changed (the caller lays them out).
bool syncPaletteTiles(std::vector<SwatchTile*>& tiles, const EditorController& controller, QWidget* parent,
                      const QString& keyPrefix, const std::function<void(int)>& tap);

}  // namespace quorvel
