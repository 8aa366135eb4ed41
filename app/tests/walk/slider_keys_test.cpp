// The sliders the keyboard reaches, held to the walk's rule: reached by Tab, each shows a ring that the
// picture shows at every value (its thumb at either end of the strip included) and steps by the keys a
// slider takes; a click that focuses it shows no ring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "app/src/screens/motion_editor/fps_slider.h"
#include "app/tests/support/tab_stops.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_focus_ring.h"
#include "design/src/widgets/qv_slider.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace slider_keys_test {

// A slider laid in a window after a button, so that Tab comes to it from another stop.
struct Stand {
  QWidget window;
  QWidget* stop = nullptr;
  std::function<double()> value;
};

// A QvSlider of 0..1 in 20 steps whose owner takes every value it reports.
void qvSlider(Stand& stand, QVBoxLayout* column, double start) {
  auto* slider = new QvSlider(QStringLiteral("Độ mờ"), start, 0, 1, 20, nullptr);
  slider->setOnChanged([slider](double v) { slider->setValue(v); });
  column->addWidget(slider);
  stand.stop = slider->track();
  stand.value = [slider] { return slider->value(); };
}

// The motion editor's frame rate, 2..24 in 22 steps.
void fpsSlider(Stand& stand, QVBoxLayout* column, double start) {
  auto* slider = new FpsSlider;
  slider->setValue(start);
  column->addWidget(slider);
  stand.stop = slider;
  stand.value = [slider] { return slider->value(); };
}

struct Key {
  Qt::Key key;
  double value;  // after the key, each key pressed after the one before
};

struct Case {
  const char* name;
  std::function<void(Stand&, QVBoxLayout*, double)> make;
  std::vector<double> starts;  // the ends and a middle
  double start;                // where the keys begin
  std::vector<Key> keys;
};

TEST(SliderKeys, ReachedByTabEachShowsItsRingAndStepsByTheKeys) {
  // clang-format off
  const std::vector<Case> cases = {
      {"QvSlider", qvSlider, {0, 0.5, 1}, 0.5,
       {{Qt::Key_Right, 0.55}, {Qt::Key_Up, 0.6}, {Qt::Key_Left, 0.55}, {Qt::Key_Down, 0.5},
        {Qt::Key_PageUp, 0.6}, {Qt::Key_PageDown, 0.5}, {Qt::Key_End, 1}, {Qt::Key_Right, 1}, {Qt::Key_Home, 0}}},
      {"FpsSlider", fpsSlider, {2, 12, 24}, 12,
       {{Qt::Key_Right, 13}, {Qt::Key_Up, 14}, {Qt::Key_Left, 13}, {Qt::Key_Down, 12},
        {Qt::Key_PageUp, 14}, {Qt::Key_PageDown, 12}, {Qt::Key_End, 24}, {Qt::Key_Right, 24}, {Qt::Key_Home, 2}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (const double start : c.starts) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(start));
      Stand stand;
      stand.window.resize(320, 160);
      auto* column = new QVBoxLayout(&stand.window);
      auto* before = new QvButton(QStringLiteral("Trước"), QvButtonVariant::secondary, QvButtonSize::regular);
      before->setOnPressed([] {});
      column->addWidget(before);
      c.make(stand, column, start);
      ASSERT_TRUE(qvtest::showWindow(&stand.window));
      before->setFocus(Qt::TabFocusReason);
      qvtest::pressKey(&stand.window, Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), stand.stop);
      EXPECT_EQ(test::stopFault(&stand.window, stand.stop), "");
      EXPECT_DOUBLE_EQ(stand.value(), start) << "the walk's check leaves the value as it was";
      if (start != c.start) continue;
      for (const Key& key : c.keys) {
        qvtest::pressKey(stand.stop, key.key);
        EXPECT_NEAR(stand.value(), key.value, 1e-9) << key.key;
      }
      // A click gives the focus and shows no ring.
      before->setFocus(Qt::TabFocusReason);
      qvtest::click(stand.stop);
      EXPECT_EQ(QApplication::focusWidget(), stand.stop);
      EXPECT_FALSE(QvFocusRing::of(stand.stop)->isVisible());
    }
  }
}

}  // namespace slider_keys_test
}  // namespace quorvel
