#include "app/src/screens/splash/boot.h"

#include <QPointer>

#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/routing/locations.h"

namespace quorvel {

namespace {

Future<QString> boot(Ref& ref) {
  ProviderContainer& container = ref.container();
  SettingsNotifier& settings = ref.watch(settingsProvider);
  // The notifier lives exactly as long as the container: a continuation that finds it gone has no
  // container to read either.
  QPointer<SettingsNotifier> alive(&settings);
  return settings.loaded().then([&container, alive](const AppSettings& loaded) -> Future<QString> {
    if (!alive) return failedFuture<QString>(std::make_exception_ptr(std::logic_error("Provider container is gone")));
    // The project list is first read only now, so the settings are always loaded before it.
    container.subscribe(projectsProvider, bootProvider);
    // Read the palettes too, so that a palettes.json that cannot be read is told at start, not first
    // when the user opens the palettes and sees only the built-in ones.
    container.read(paletteLibraryProvider);
    const QString target = loaded.onboardingDone() ? Locations::gallery() : Locations::onboard();
    return container.read(projectsProvider).loaded().then([target](const std::vector<ProjectSummary>&) { return target; });
  });
}

}  // namespace

const FutureProvider<QString> bootProvider("bootProvider", boot);

void retryBoot(ProviderContainer& container) {
  // The boot has read the settings; it reads the project list only once the settings have loaded, so
  // the list is looked at (and never started early) only in that case.
  SettingsNotifier& settings = container.read(settingsProvider);
  if (settings.state().hasError()) {
    container.invalidate(settingsProvider);
  } else if (settings.state().isData() && container.read(projectsProvider).state().hasError()) {
    container.invalidate(projectsProvider);
  }
  container.invalidate(bootProvider);
}

}  // namespace quorvel
