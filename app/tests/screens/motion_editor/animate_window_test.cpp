// The motion editor in the application window over the knight sample (three layers, none a part the
// presets know): in the wide arrangement, from the smallest window that takes it up to 1440 x 900, the
// amplitude buttons and the preset note under them are never cut by the tools card, before and after a
// preset whose warning takes a row of its own. Grabs go to the build's test output.
#include <gtest/gtest.h>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/motion_editor/animate_screen.h"
#include "app/src/screens/motion_editor/animate_view.h"
#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tools_card.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace animate_window_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class AnimateWindowTest : public test::EditorWindowTest {
 protected:
  // The knight sample stored as a project and opened in the editor, then the motion editor over it.
  AnimateScreen* openOverKnight() {
    const ProjectSummary summary =
        test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    if (!open(Locations::editor(summary.id(), ScreenIds::kMain))) return nullptr;
    router().go(Locations::animate(false));
    waitUntil([this] { return animate() != nullptr; });
    drainEvents();
    return animate();
  }
  AnimateScreen* animate() const { return dynamic_cast<AnimateScreen*>(run->app.pages()->topPage()); }

  // Resizes the window and checks that the widget is wholly shown: no part cut by a scroll area or a
  // parent narrower than it.
  static void expectWhole(QWidget* widget, const char* what) {
    EXPECT_EQ(widget->visibleRegion(), QRegion(widget->rect()))
        << what << ": shown " << widget->visibleRegion().boundingRect().height() << " of " << widget->height()
        << " px";
  }
};

TEST_F(AnimateWindowTest, TheAmplitudeButtonsAndTheirNoteShowWholeInTheWideArrangement) {
  AnimateScreen* screen = openOverKnight();
  ASSERT_TRUE(screen);
  PresetTab* presets = screen->view()->toolsCard()->presetTab();
  const auto note = [&] { return qvtest::findByKey<QvStyledText>(presets, u"animate-preset-note"_s); };
  ASSERT_TRUE(note());
  // 788: the smallest window whose page takes the wide arrangement (its view 700 px high).
  const QSize sizes[] = {{1280, 800}, {1280, 788}, {1440, 900}};
  for (const bool afterPreset : {false, true}) {
    if (afterPreset) {
      qvtest::click(qvtest::findByKey<QvTapArea>(presets, u"preset-run"_s));
      drainEvents();
      ASSERT_FALSE(note()->text().isEmpty());
    }
    for (const QSize size : sizes) {
      SCOPED_TRACE(QStringLiteral("%1 x %2%3")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(afterPreset ? u" after a preset"_s : QString())
                       .toStdString());
      run->app.window()->resize(size);
      drainEvents();
      ASSERT_EQ(screen->view()->arrangement(), AnimateArrangement::wide);
      expectWhole(presets->amplitude(), "the amplitude buttons");
      expectWhole(note(), "the note");
      if (size == QSize(1280, 800)) {
        EXPECT_TRUE(qvtest::saveGrab(run->app.window(),
                                     QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/animate_amplitude_1280x800%1.png")
                                         .arg(afterPreset ? u"_preset"_s : QString())));
      }
    }
  }
}

}  // namespace animate_window_test
}  // namespace quorvel
