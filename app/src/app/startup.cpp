#include "app/src/app/startup.h"

#include <QApplication>
#include <QStandardPaths>

#include "app/src/app/quorvel_app.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

QString storageRootIn(const QString& documentsFolder) { return documentsFolder + QStringLiteral("/Quorvel"); }

std::vector<ProviderOverride> storeOverrides(const QString& root) {
  return {
      projectRepositoryProvider.overrideWithValue(std::make_shared<LocalProjectRepository>(root)),
      settingsRepositoryProvider.overrideWithValue(std::make_shared<LocalSettingsRepository>(root)),
      versionStoreProvider.overrideWithValue(std::make_shared<LocalVersionStore>(root)),
      exportSinkProvider.overrideWithValue(std::make_shared<LocalExportSink>(root)),
      paletteStoreProvider.overrideWithValue(std::make_shared<LocalPaletteStore>(root)),
  };
}

int runQuorvel(QApplication& app) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without a documents folder the root would be "/Quorvel" at the top of the file system.
  if (documents.isEmpty()) {
    qCritical("Quorvel cannot start: the system names no documents folder for the user.");
    return 1;
  }
  // The container is the root object: it outlives the window and is never emptied before the end.
  ProviderContainer container(storeOverrides(storageRootIn(documents)));
  QuorvelApp application(app, container);
  return application.exec();
}

}  // namespace quorvel
