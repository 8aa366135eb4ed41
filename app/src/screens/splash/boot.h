#pragma once
// The boot of the splash screen: the settings are loaded first, then the project list, and the result
// is the location to leave the splash for.

#include <QString>

#include "app/src/async/notifier.h"

namespace quorvel {

class ProviderContainer;

// "/gallery" when onboarding is done, else "/onboard". Fails with the first error of loading the
// settings or the project list.
extern const FutureProvider<QString> bootProvider;

// Starts the boot again. The settings or project list whose load failed is loaded again too: a failed
// notifier keeps its error until it is rebuilt, so retrying the boot alone could never succeed.
void retryBoot(ProviderContainer& container);

}  // namespace quorvel
