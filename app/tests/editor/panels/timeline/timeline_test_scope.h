#pragma once
// An editor scope around a controller of a small document with a given number of frames, for the
// timeline bar and frame strip tests: the scope is the window, the image cache is real (pictures are
// made on a worker), time stands still (playback never advances by itself) and the commands and routes
// the scope is asked for are recorded.

#include <memory>
#include <vector>

#include <QString>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/commands/editor_command.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/fake_editor_clock.h"

namespace quorvel::test {

struct RecordingScreen {
  std::vector<EditorCommand> commands;
  std::vector<QString> routes;
  void run(EditorCommand command) { commands.push_back(command); }
  void go(const QString& path) { routes.push_back(path); }
};

inline PixelDocumentPtr documentWithFrames(int frames, int side = 16) {
  DocumentOptions options;
  options.frameCount = frames;
  return smallDocument(side, side, std::move(options));
}

struct TimelineScope {
  explicit TimelineScope(int frames)
      : clock(std::make_shared<FakeEditorClock>()),
        editor(documentWithFrames(frames), 0, QStringLiteral("t"), {}, clock),
        images(std::make_shared<ControllerImageSource>(editor)),
        scope({&editor, &view, &images, {&screen, &RecordingScreen::run}, {&screen, &RecordingScreen::go}}) {}

  // Waits until every frame's picture has been made, so that grabs show them.
  bool waitForPictures() {
    return waitUntil([this] {
      for (int i = 0; i < editor.document().frameCount(); ++i) {
        if (images.frameImage(i).isNull()) return false;
      }
      return true;
    });
  }

  std::shared_ptr<FakeEditorClock> clock;
  EditorController editor;
  CanvasView view;
  EditorImages images;
  RecordingScreen screen;
  EditorScope scope;
};

}  // namespace quorvel::test
