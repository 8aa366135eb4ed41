#pragma once
// The whole application over a documents folder, as the end-to-end tests run it: start it, let its
// window close through the quit guard, and read what a next start would find on disk.

#include <functional>

#include <QString>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {
class ProviderContainer;
class QuorvelApp;
}

namespace quorvel::test {

// Closes the application's window from its event loop and runs the loop until the quit has finished.
// Returns the loop's exit code; a quit stuck past the event-wait limit ends the loop with 99 instead of
// hanging the test.
int execUntilClosed(QuorvelApp& app);

// Runs steps from inside the application's event loop, the only place where the toolkit acts on a
// request to quit (a test that drives the loop with processEvents never sees one), and returns the
// loop's exit code once the steps or what they started end it. A loop still running past the event-wait
// limit ends with 99 instead of hanging the test.
int execRunning(QuorvelApp& app, std::function<void()> steps);

// Shows the window and goes from the splash (and the first-run pages) to the gallery, as a start does;
// a fatal test failure when it gets elsewhere.
void reachGallery(QuorvelApp& app, ProviderContainer& container);

// The knight sample stored as a new project under the storage root; returns its id.
QString createKnightProject(const QString& root);

// The first frame of the stored project, flattened, as a fresh start would open it.
PixelBufferPtr storedFrame(const QString& root, const QString& id);

}  // namespace quorvel::test
