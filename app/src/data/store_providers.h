#pragma once
// The providers of the stores and of the clock. Start-up replaces the store providers by the stores on
// disk (overrideWithValue); without that, the project and settings providers fail and the others fall
// back to in-memory stores.

#include <functional>
#include <memory>

#include <QDateTime>

#include "app/src/async/provider.h"

namespace quorvel {

class ProjectRepository;
class SettingsRepository;
class ExportSink;
class PaletteStore;
class PaletteCatalog;
class VersionStore;

// The current local date and time; read for every timestamp, so tests can give a fake clock.
using Clock = std::function<QDateTime()>;

// Fails with UnimplementedError "projectRepositoryProvider not overridden" until start-up installs one.
extern const Provider<std::shared_ptr<ProjectRepository>> projectRepositoryProvider;
// Fails with UnimplementedError "settingsRepositoryProvider not overridden" until start-up installs one.
extern const Provider<std::shared_ptr<SettingsRepository>> settingsRepositoryProvider;
// Falls back to a new MemoryVersionStore with no versions and its counter at 0.
extern const Provider<std::shared_ptr<VersionStore>> versionStoreProvider;
// Falls back to a new, empty MemoryExportSink.
extern const Provider<std::shared_ptr<ExportSink>> exportSinkProvider;
// Falls back to a new MemoryPaletteStore holding no palettes.
extern const Provider<std::shared_ptr<PaletteStore>> paletteStoreProvider;
// The bundled catalogue of curated palettes.
extern const Provider<std::shared_ptr<const PaletteCatalog>> paletteCatalogProvider;
extern const Provider<Clock> clockProvider;

}  // namespace quorvel
