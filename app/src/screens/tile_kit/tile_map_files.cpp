/*
 * Chains two saves behind the worker's result, holding the sink alive through the captured shared
 * pointer.
 */
#include "app/src/screens/tile_kit/tile_map_files.h"

#include <QByteArray>

#include "app/src/async/background.h"
#include "app/src/data/exports/export_sink.h"

namespace quorvel {

Future<void> exportTileMapFiles(std::shared_ptr<ExportSink> sink, std::function<TileMapFiles()> make) {
  return runInBackground<TileMapFiles>(std::move(make)).then([sink](const TileMapFiles& files) {
    // The second save starts after this callback has returned, so it gets its own copies instead
    // of a reference into files.
    const QString mapName = files.mapName;
    const QByteArray map = QByteArray::fromStdString(files.map);
    return sink->save(files.imageName, files.image).then([sink, mapName, map](const QString&) {
      return sink->save(mapName, map).then([](const QString&) {});
    });
  });
}

}  // namespace quorvel
