#include "app/src/editor/controller/editor_part.h"

#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

EditorCore& EditorPart::core() const { return *editor_.core_; }
ToolSettings& EditorPart::settings() const { return editor_.settings_; }
EditorPulse& EditorPart::pulse() const { return editor_.pulse_; }
StrokeTools& EditorPart::strokes() const { return *editor_.strokes_; }
EditorColors& EditorPart::colors() const { return *editor_.colors_; }
EditorUndo& EditorPart::undoPart() const { return *editor_.undo_; }
EditorSaving& EditorPart::saving() const { return *editor_.saving_; }

}  // namespace quorvel
