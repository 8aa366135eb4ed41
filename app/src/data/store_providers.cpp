/*
 * Defines what each provider builds when nothing overrides it. The project and settings providers
 * throw on use, the version, export and palette providers build in-memory stores, and the
 * catalogue and the clock work as they stand.
 */
#include "app/src/data/store_providers.h"

#include "app/src/async/unimplemented_error.h"
#include "app/src/data/exports/memory_export_sink.h"
#include "app/src/data/palettes/memory_palette_store.h"
#include "app/src/data/versions/memory_version_store.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/settings/settings_repository.h"

namespace quorvel {

// Throwing, rather than falling back to memory, makes a start-up that forgot the override fail at
// the first read instead of accepting projects that would be gone on exit.
const Provider<std::shared_ptr<ProjectRepository>> projectRepositoryProvider(
    "projectRepositoryProvider", [](Ref&) -> std::shared_ptr<ProjectRepository> {
      throw UnimplementedError("projectRepositoryProvider not overridden");
    });

const Provider<std::shared_ptr<SettingsRepository>> settingsRepositoryProvider(
    "settingsRepositoryProvider", [](Ref&) -> std::shared_ptr<SettingsRepository> {
      throw UnimplementedError("settingsRepositoryProvider not overridden");
    });

const Provider<std::shared_ptr<VersionStore>> versionStoreProvider(
    "versionStoreProvider", [](Ref&) -> std::shared_ptr<VersionStore> { return std::make_shared<MemoryVersionStore>(); });

const Provider<std::shared_ptr<ExportSink>> exportSinkProvider(
    "exportSinkProvider", [](Ref&) -> std::shared_ptr<ExportSink> { return std::make_shared<MemoryExportSink>(); });

const Provider<std::shared_ptr<PaletteStore>> paletteStoreProvider(
    "paletteStoreProvider",
    [](Ref&) -> std::shared_ptr<PaletteStore> { return std::make_shared<MemoryPaletteStore>(); });

const Provider<std::shared_ptr<const PaletteCatalog>> paletteCatalogProvider(
    "paletteCatalogProvider",
    [](Ref&) -> std::shared_ptr<const PaletteCatalog> { return std::make_shared<BundledPaletteCatalog>(); });

// The provided value is a function, not a time: whoever holds the Clock gets the present time at
// each call, not the time at which the provider was first read.
const Provider<Clock> clockProvider("clockProvider", [](Ref&) -> Clock { return [] { return QDateTime::currentDateTime(); }; });

}  // namespace quorvel
