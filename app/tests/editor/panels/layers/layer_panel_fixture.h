#pragma once
// A full layer panel over a live editor in a shown window, with the real long-press drag of a row as
// the user makes it: press on the row's name, hold until the drag starts, move so that the card's probe
// point lands at a given height of another row, release.

#include <memory>
#include <string>
#include <utility>

#include <QVBoxLayout>

#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/layers/layer_drag_card.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

struct ShownLayerPanel {
  explicit ShownLayerPanel(PixelDocumentPtr document, bool compact = false, QSize size = {320, 1000})
      : live(std::move(document)) {
    live.scope.resize(size);
    holder = new QWidget(&live.scope);
    holder->setGeometry(live.scope.rect());
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    panel = new LayerPanel(QMargins(16, 16, 16, 12), compact, std::nullopt, holder);
    column->addWidget(panel);
    column->addStretch(1);
    shown = qvtest::showWindow(&live.scope);
    drainEvents();
  }

  LayerList& list() const { return *panel->list(); }
  LayerRow* row(const std::string& name) const { return list().rowOf(nodeNamed(live.editor.document(), name)); }
  std::string tree() const { return treeText(live.editor.document()); }

  // Where the pointer goes so that the probe (22 below the card's top-left, the card keeping the grab
  // offset) stands at fraction f of target's row extent, in target's coordinates.
  QPoint pointerFor(QPoint grab, double f) const {
    return {grab.x(), static_cast<int>(f * list().extent()) - LayerDragCard::kProbeY + grab.y()};
  }

  // Presses on from's name and holds until the drag has started; false when it never did.
  bool longPress(const std::string& from) {
    LayerRow* source = row(from);
    if (!source) return false;
    qvtest::press(source, kGrab);
    return waitUntil([&] { return list().dragging(); }, 5000);
  }

  // A whole drag from one row to fraction f of another, released there.
  bool drag(const std::string& from, const std::string& to, double f) {
    if (!longPress(from)) return false;
    hover(to, f);
    LayerRow* target = row(to);
    qvtest::release(target, pointerFor(kGrab, f));
    drainEvents();
    return !list().dragging();
  }

  void hover(const std::string& to, double f) {
    LayerRow* target = row(to);
    qvtest::moveMouse(target, pointerFor(kGrab, f));
    drainEvents();
  }

  static constexpr QPoint kGrab{150, 23};

  LiveEditorScope live;
  QWidget* holder = nullptr;
  LayerPanel* panel = nullptr;
  bool shown = false;
};

inline QString layerShot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

}  // namespace quorvel::test
