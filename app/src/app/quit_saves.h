#pragma once
// What must be on disk before the application ends: the editor's last edits (a running stroke ended, the
// live controller saved, the controllers let go before done saving, those held after a failed save tried
// again, the versions written) and every
// operation queued in the project repository and the version store, their workers included.

#include <QString>
#include <QStringList>

#include "app/src/async/future.h"

namespace quorvel {

class ProviderContainer;

// Starts the saves and completes, on the UI thread, once all of the above has finished. The result lists
// what could not be saved, one user-facing text per project; empty when everything is stored. Never
// fails, and never blocks the UI thread: the wait is made of continuations.
Future<QStringList> saveBeforeQuit(ProviderContainer& container);

}  // namespace quorvel
