#pragma once
// A colour panel shown alone over a live editor of a small Sweetie 16 document (its primary the palette's
// colour 9, #41a6f6), with a helper to set a slider by a real click at a fraction of its track.

#include <algorithm>
#include <cmath>

#include <QPoint>
#include <QString>

#include "app/src/editor/panels/colors/color_panel.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/src/widgets/qv_slider.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

inline QString colorShot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

struct ShownColorPanel {
  static constexpr int kWidth = 304;

  ShownColorPanel() : live(layerDocument({"Nền"}, 8, 8)) {
    panel = new ColorPanel(QMargins(20, 16, 20, 16), &live.scope);
    live.scope.resize(kWidth, 900);
    panel->setGeometry(0, 0, kWidth, 900);
  }
  bool show() {
    if (!qvtest::showWindow(&live.scope)) return false;
    drainEvents();
    return true;
  }
  // Lays the panel out again after a change of its content's height.
  void settle() {
    drainEvents();
    panel->setGeometry(0, 0, kWidth, std::max(900, panel->sizeHint().height()));
    drainEvents();
  }
  QWidget* key(const QString& name) const { return qvtest::findByKey(panel, name); }
  template <class T>
  T* key(const QString& name) const {
    return qvtest::findByKey<T>(panel, name);
  }

  LiveEditorScope live;
  ColorPanel* panel;
};

// The panel with one of its own tabs open (HsvTab, AdjustTab).
template <class Tab>
struct PanelOnTab : ShownColorPanel {
  explicit PanelOnTab(ColorTab which) {
    live.editor.setColorTab(which);
    tab = qobject_cast<Tab*>(panel->openTab());
  }
  Tab* tab = nullptr;
};

// Clicks the slider's track where the fraction (0..1) of its length lies; the slider reports the step
// nearest to it.
inline void clickSlider(QvSlider* slider, double fraction) {
  constexpr double kTrackInset = 9;  // the track's space at both ends
  QWidget* track = slider->track();
  const double x = kTrackInset + fraction * (track->width() - 2 * kTrackInset);
  qvtest::click(track, QPoint(static_cast<int>(std::lround(x)), track->height() / 2));
}

}  // namespace quorvel::test
