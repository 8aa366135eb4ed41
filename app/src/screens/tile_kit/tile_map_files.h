#pragma once
// What a tile-map editor's export writes: a tileset picture and the map text that names it. The files
// are made on a worker from a copy of the map, then saved one after the other through the export sink.

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "app/src/async/future.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class ExportSink;

struct TileMapFiles {
  QString imageName;
  Bytes image;  // PNG
  QString mapName;
  std::string map;  // UTF-8 text
};

// Runs make on a worker (it must own what it reads), then saves the picture and, only once that is
// saved, the map. The first failure fails the result and writes nothing after it.
Future<void> exportTileMapFiles(std::shared_ptr<ExportSink> sink, std::function<TileMapFiles()> make);

}  // namespace quorvel
