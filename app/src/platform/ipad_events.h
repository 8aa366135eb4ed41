#pragma once
// The four kinds of event a tablet host sends the application: a document to open, a menu command, a
// pencil gesture and pencil hovering.

#include <QPointF>
#include <QString>
#include <optional>
#include <variant>

#include "app/src/commands/editor_command.h"

namespace quorvel {

// A file the host handed over, as a copy in a folder made for that hand-over; name is what to show.
struct IpadOpenFile {
  QString path;
  std::optional<QString> name;
};

// A command the user chose in the host's menu.
struct IpadMenuCommand {
  EditorCommand command;
};

enum class PencilGestureKind { doubleTap, squeeze };
// A squeeze acts only once it has ended.
enum class PencilPhase { began, changed, ended };
// What a gesture does, as the user's pencil settings choose it.
enum class PencilAction { swapEraser, picker, undo, colorWheel, toolRing, none };

struct PencilGesture {
  PencilGestureKind kind = PencilGestureKind::doubleTap;
  PencilPhase phase = PencilPhase::ended;
  std::optional<QPointF> position;  // the hover point in window coordinates, when the pencil hovers
};

struct PencilHover {
  QPointF position;               // window coordinates
  std::optional<double> altitude;  // radians above the screen
  std::optional<double> azimuth;   // radians
  bool ended = false;

  // Degrees from upright: 90 - altitude in degrees, limited to 0..90; none without an altitude.
  std::optional<double> tiltDeg() const;
};

using IpadEvent = std::variant<IpadOpenFile, IpadMenuCommand, PencilGesture, PencilHover>;

}  // namespace quorvel
