#include "app/src/app/startup.h"

#include <csignal>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/single_instance.h"
#include "app/src/app/unreachable_notice.h"
#include "app/src/async/background.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/temporary_file.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/desktop/native_window_side.h"
#include "app/src/platform/qt_catalogue.h"
#include "design/src/qv_theme.h"

namespace quorvel {

namespace {
// Clocks of file systems run a little behind the process's clock; a temporary file younger than this at
// start is left for the next start rather than risk one of this run's own.
constexpr int kStaleMarginSeconds = 2;
}  // namespace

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

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void quitOnlyThroughOwnWindow(QApplication& app) { app.setQuitOnLastWindowClosed(false); }

int runQuorvel(QApplication& app) {
  ignoreFileSizeSignal();
  installQtCatalogue(app);
  quitOnlyThroughOwnWindow(app);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without a documents folder the root would be "/Quorvel" at the top of the file system.
  if (documents.isEmpty()) {
    qCritical("Quorvel cannot start: the system names no documents folder for the user.");
    return 1;
  }
  const QString root = storageRootIn(documents);
  SingleInstance instance(root);
  switch (instance.claim(launcherPaths())) {
    case SingleInstance::Role::handedOver: return 0;
    case SingleInstance::Role::unreachable:
      qCritical("Quorvel is already running on %s but did not answer; the files given were not opened.",
                qPrintable(QDir::toNativeSeparators(documents)));
      QvTheme::dark().applyTo(app);
      showUnreachableNotice(documents);
      app.exec();
      return 2;
    case SingleInstance::Role::primary: break;
  }
  instance.setReceiver(openHandedOverFiles);
  // Only this process writes in the folder now: temporary files there were left by writes killed in an
  // earlier run. Swept on a worker; those younger than the margin (this run's own among them) are kept.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-kStaleMarginSeconds);
  (void)QtConcurrent::run(&detail::workerPool(), [root, before] { TemporaryFile::removeStale(root, before); });
  // The container is the root object: it outlives the window and is never emptied before the end.
  ProviderContainer container(storeOverrides(root));
  QuorvelApp application(app, container);
  return application.exec();
}

}  // namespace quorvel
