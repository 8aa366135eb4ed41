// Layers, parts and lighting.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_prompts.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"

namespace quorvel {

// Each row leaves its rule empty, so CommandTable::run always goes on to the action; whether there
// is anything to merge, ungroup or grab is left to the controller. The order here is free because
// assemble places rows by command index, but a command listed again, here or in another area,
// makes assemble throw.
std::vector<CommandRow> layerCommandRows() {
  using C = EditorCommand;
  return {
      {C::addLayer, {}, [](CommandTarget& t) { t.editor().addLayer(); }},
      {C::groupLayers, {}, [](CommandTarget& t) { t.editor().groupSelected(); }},
      {C::ungroupLayers, {}, [](CommandTarget& t) { t.editor().ungroupSelected(); }},
      {C::mergeDown, {}, [](CommandTarget& t) { t.editor().mergeDown(); }},
      {C::layerBelow, {}, [](CommandTarget& t) { t.editor().selectAdjacentLayer(-1); }},
      {C::layerAbove, {}, [](CommandTarget& t) { t.editor().selectAdjacentLayer(1); }},
      // Without a selection holding pixels the controller refuses with its notice at once; with one, the
      // part's name is asked for first.
      {C::extractPart, {}, [](CommandTarget& t) { askExtractPart(t.promptContext(), t.editor()); }},
      {C::lightPrev, {}, [](CommandTarget& t) { t.editor().rotateLight(-1); }},
      {C::lightNext, {}, [](CommandTarget& t) { t.editor().rotateLight(1); }},
      {C::lightHard, {},
       [](CommandTarget& t) {
         EditorController& controller = t.editor();
         // The new value is the opposite of what the document holds when the command runs, so no
         // second copy of the flag is kept here that could drift from the document.
         controller.setLight({.hard = !controller.document().light.hard()});
       }},
      {C::lightFrame, {}, [](CommandTarget& t) { t.editor().lightWholeFrame(); }},
      {C::addPartLayers, {}, [](CommandTarget& t) { t.editor().addPartLayers(); }},
      {C::grabRegion, {}, [](CommandTarget& t) { t.editor().toggleGrab(); }},
  };
}

}  // namespace quorvel
