#pragma once
// The whole application over a documents folder, as the end-to-end tests run it: start it, let its
// window close through the quit guard, and read what a next start would find on disk.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QSize>
#include <QString>

#include "app/src/app/quorvel_app.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/page_stack_view.h"
#include "app/tests/support/quit_requests.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {
class DesktopShell;
class EditorSession;
class ProjectRepository;
class ProviderContainer;
class QuorvelApp;
class Router;
}  // namespace quorvel

namespace quorvel::test {

// One start of the application: the providers and the window built over them, as main builds them, under
// the quitting rule the start-up sets. A test that starts the application again over the same folder
// makes a second run after the first.
class AppRun {
 public:
  // The desktop editor's window size.
  static constexpr QSize kWindowSize{1280, 800};

  // The stores over the storage root.
  explicit AppRun(const QString& root, std::optional<QSize> windowSize = kWindowSize);
  // The given providers. Without a window size the window keeps the size it was built with.
  explicit AppRun(std::vector<ProviderOverride> overrides, std::optional<QSize> windowSize = kWindowSize);

  // The page on top when it is an S; null otherwise.
  template <class S>
  S* top() const {
    return dynamic_cast<S*>(app.pages()->topPage());
  }
  Router& router();
  QString location();
  DesktopShell* shell() const;
  std::shared_ptr<ProjectRepository> repository();
  EditorSession& session();
  // Completes the splash drawing; the splash leaves once the boot has its answer too. Fails the test when
  // the splash is not on top.
  void finishDrawing();

 private:
  // The toolkit's rule of quitting as a start-up leaves it (quitOnlyThroughOwnWindow), applied before the
  // window is built; the rule it found is put back when the run has ended. Declared before the window's
  // members, so it outlives them.
  class RunQuitRule {
   public:
    RunQuitRule();

   private:
    KeptQuitRule kept_;
  };
  RunQuitRule quitRule_;

 public:
  ProviderContainer container;
  QuorvelApp app;
};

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
void reachGallery(AppRun& run);

// The knight sample stored as a new project under the storage root; returns its id.
QString createKnightProject(const QString& root);

// The first frame of the stored project, flattened, as a fresh start would open it.
PixelBufferPtr storedFrame(const QString& root, const QString& id);

}  // namespace quorvel::test
