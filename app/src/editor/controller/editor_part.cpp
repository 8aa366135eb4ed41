/*
 * Gives every part its way to the document, the settings and its siblings: each accessor follows
 * the reference to the controller and dereferences the pointer held there at the moment of the
 * call. Nothing is cached, so a part can be constructed before its siblings exist, but an accessor
 * may be called only once the controller member behind it has been set.
 */
#include "app/src/editor/controller/editor_part.h"

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/tool_settings.h"

namespace quorvel {

EditorCore& EditorPart::core() const { return *editor_.core_; }
ToolSettings& EditorPart::settings() const { return *editor_.settings_; }
EditorPulse& EditorPart::pulse() const { return *editor_.pulse_; }
StrokeTools& EditorPart::strokes() const { return *editor_.strokes_; }
EditorColors& EditorPart::colors() const { return *editor_.colors_; }
EditorUndo& EditorPart::undoPart() const { return *editor_.undo_; }
EditorSaving& EditorPart::saving() const { return *editor_.saving_; }
LayerPicking& EditorPart::picking() const { return *editor_.picking_; }
LayerStructure& EditorPart::layerStructure() const { return *editor_.layerStructure_; }
LayerTreeEdits& EditorPart::treeEdits() const { return *editor_.treeEdits_; }
LayerProperties& EditorPart::layerProps() const { return *editor_.layerProps_; }
PartLayers& EditorPart::partLayers() const { return *editor_.partLayers_; }
LayerTab& EditorPart::layerTab() const { return *editor_.layerTab_; }
LayerGrab& EditorPart::layerGrab() const { return *editor_.layerGrab_; }

}  // namespace quorvel
