#pragma once
// The base of the controller's parts. The controller is one object to its callers; behind it each area
// (the shared plumbing, strokes, colours, history, saving...) is a part that reaches the document, the
// settings and its sibling parts through here. A new area of the editor is a new part.

namespace quorvel {

class ColorEdits;
class EditorColors;
class EditorController;
class EditorCore;
class EditorPulse;
class EditorSaving;
class EditorUndo;
class LayerGrab;
class LayerPicking;
class LayerProperties;
class LayerStructure;
class LayerTab;
class LayerTreeEdits;
class PartLayers;
class StrokeTools;
struct ToolSettings;

class EditorPart {
 public:
  EditorPart(const EditorPart&) = delete;
  EditorPart& operator=(const EditorPart&) = delete;

 protected:
  explicit EditorPart(EditorController& editor) : editor_(editor) {}
  ~EditorPart() = default;

  EditorController& editor() const { return editor_; }
  EditorCore& core() const;
  ToolSettings& settings() const;
  EditorPulse& pulse() const;
  StrokeTools& strokes() const;
  EditorColors& colors() const;
  EditorUndo& undoPart() const;
  EditorSaving& saving() const;
  LayerPicking& picking() const;
  LayerStructure& layerStructure() const;
  LayerTreeEdits& treeEdits() const;
  LayerProperties& layerProps() const;
  PartLayers& partLayers() const;
  LayerTab& layerTab() const;
  LayerGrab& layerGrab() const;

 private:
  EditorController& editor_;
};

}  // namespace quorvel
