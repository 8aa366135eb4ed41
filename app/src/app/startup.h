#pragma once
// Start-up: the storage root, the stores on disk that replace the abstract store providers, and the
// run of the application inside the provider container.

#include <vector>

#include <QString>

#include "app/src/async/provider.h"

class QApplication;

namespace quorvel {

// The folder of everything the user makes: "Quorvel" in the documents folder. Nothing is created.
QString storageRootIn(const QString& documentsFolder);

// The five stores on disk over root, replacing, in this order, the project repository, the settings
// repository, the version store, the export sink and the palette store. Nothing is read or written.
std::vector<ProviderOverride> storeOverrides(const QString& root);

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, as a full disk fails,
// instead of killing the process, and its unsaved edits, with SIGXFSZ. runQuorvel calls it first.
void ignoreFileSizeSignal();

// Leaves the end of the run to the run's own window: the application window's close (QuorvelApp), or the
// unreachable-copy notice's. Left to the toolkit, the close of any top-level (a dialog, a notice, a popup)
// that leaves no other in sight asks the application to quit, and that request closes the window as well.
// runQuorvel calls it before any window exists.
void quitOnlyThroughOwnWindow(QApplication& app);

// Installs the Vietnamese catalogue of Qt's texts and leaves quitting to the run's own window; then finds
// the documents folder and claims it (a later launch on the same folder hands its files to this
// one and returns 0, or, when the running copy does not answer, says so in a window and returns 2 once
// it is closed); then sweeps the temporary files of
// killed writes, builds the container with the stores over the folder and runs the application until
// its window closes. Returns the process exit code.
int runQuorvel(QApplication& app);

}  // namespace quorvel
