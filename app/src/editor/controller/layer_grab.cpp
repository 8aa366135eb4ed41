/*
 * Moves a tapped area of colour between layers and tells the outcome in the layer note. toggleGrab
 * only flips the flag in the tool settings; grabAt does not read it, so the caller decides when a
 * tap means a grab. grabAt checks the bounds, calls mutate, lets LayerOps change the document with
 * the history at hand, and words the status it gets back. ownerName repeats the bounds check but
 * changes nothing.
 */
#include "app/src/editor/controller/layer_grab.h"

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_tab.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"

namespace quorvel {
namespace {

const QString kEmpty = QStringLiteral("Ô này trống.");

}  // namespace

void LayerGrab::toggleGrab() {
  ToolSettings& s = settings();
  s.grabMode = !s.grabMode;
  if (s.grabMode) {
    strokes().cancelStroke();
    layerTab().showLayerNote(QStringLiteral("Chạm vào một mảng màu trên canvas để chuyển nó sang lớp ") +
                             quotedLayerName(picking().activeLayer()->name) + QLatin1Char('.'));
  } else {
    layerTab().clearLayerNote();
  }
}

GrabResult LayerGrab::grabAt(int x, int y) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  // Tested before mutate, so a tap off the canvas never reaches the engine. On a canvas 32 wide, x
  // runs from 0 to 31 and 32 is already outside.
  if (x < 0 || y < 0 || x >= doc.width || y >= doc.height) {
    layerTab().showLayerNote(kEmpty, true);
    return GrabResult{std::nullopt, 0, GrabStatus::empty};
  }
  c.mutate();
  const GrabResult result = LayerOps::grabRegion(doc, undoPart().history(), c.frame, x, y, c.layer);
  switch (result.status) {
    case GrabStatus::moved:
      // Only stores the note, because pixelsChanged below is the one notification of this branch.
      // The text relies on the result's from index being set whenever the status is moved.
      LayerTab::putLayerNote(c,
                             QStringLiteral("Đã chuyển ") + QString::number(result.moved) + QStringLiteral(" px từ ") +
                                 quotedLayerName(doc.layers()[static_cast<std::size_t>(*result.from)]->name) +
                                 QStringLiteral(" sang ") + quotedLayerName(picking().activeLayer()->name) + QLatin1Char('.'),
                             false);
      c.pixelsChanged(c.frame);
      break;
    case GrabStatus::empty:
      layerTab().showLayerNote(kEmpty, true);
      break;
    case GrabStatus::sameLayer:
      layerTab().showLayerNote(QStringLiteral("Pixel này đã thuộc lớp đang chọn."), true);
      break;
    case GrabStatus::locked:
      layerTab().showLayerNote(QStringLiteral("Lớp đang bị khoá."), true);
      break;
  }
  return result;
}

std::optional<QString> LayerGrab::ownerName(int x, int y) const {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (x < 0 || y < 0 || x >= doc.width || y >= doc.height) return std::nullopt;
  const std::optional<std::string> name = LayerOps::ownerName(doc, c.frame, x, y);
  if (!name) return std::nullopt;
  return QString::fromStdString(*name);
}

}  // namespace quorvel
