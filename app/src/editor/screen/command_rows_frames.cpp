// Frames, playback and the animation and game screens.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {

namespace {

// A row that opens a screen. The empty middle field sets no condition, and the id is captured by
// value because the row outlives this call; the location is worked out when the command runs.
CommandRow goTo(EditorCommand command, const QString& screenId) {
  return {command, {}, [screenId](CommandTarget& t) { t.go(Locations::of(screenId)); }};
}

}  // namespace

// The list mixes two kinds of row: those that act on the controller t.editor() gives when the
// command runs, and the goTo rows, which only navigate.
std::vector<CommandRow> frameCommandRows() {
  using C = EditorCommand;
  return {
      {C::prevFrame, {}, [](CommandTarget& t) { t.editor().stepFrame(-1); }},
      {C::nextFrame, {}, [](CommandTarget& t) { t.editor().stepFrame(1); }},
      {C::play, {}, [](CommandTarget& t) { t.editor().togglePlay(); }},
      {C::duplicateFrame, {}, [](CommandTarget& t) { t.editor().duplicateFrame(); }},
      {C::onion, {}, [](CommandTarget& t) { t.editor().toggle(EditorFlag::onion); }},
      goTo(C::openTimeline, ScreenIds::kTimeline),
      goTo(C::hitbox, ScreenIds::kHitbox),
      goTo(C::runGame, ScreenIds::kGamePreview),
      goTo(C::openAnimate, ScreenIds::kAnimate),
  };
}

}  // namespace quorvel
