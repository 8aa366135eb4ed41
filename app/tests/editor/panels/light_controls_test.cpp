// The light controls: each control sets one field of the document's light, choosing what is already set
// marks nothing, lighting the whole frame reports its refusals in the layer note without an undo step,
// and the controls stand in one row at every width, filling it from 800 pixels and scrolling sideways below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QScrollArea>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/panels/light_controls.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace light_controls_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// The controls in a host of the given width, shown, over an editor that saves; the host is the editor's
// scope, which the controls follow.
struct Shown {
  explicit Shown(PixelDocumentPtr document, int width = 900)
      : editor(std::move(document), 0, QStringLiteral("t"), saver.saver(), std::make_shared<test::FakeEditorClock>()) {
    test::paintSurface(host);
    controls = new LightControls(&host);
    host.resize(width, 200);
    controls->setGeometry(0, 0, width, controls->sizeHint().height());
  }
  QWidget* key(const char* name) const { return qvtest::findByKey(controls, QString::fromLatin1(name)); }

  test::RecordingSaver saver;
  EditorController editor;
  EditorScope host{{&editor, nullptr, nullptr, {}, {}}};
  LightControls* controls;
};

TEST(LightControlsTest, EachControlSetsItsFieldAndTheSameValueMarksNothing) {
  Shown shown(test::layerDocument({"A"}));
  ASSERT_TRUE(qvtest::showWindow(&shown.host));
  auto* directions = qvtest::findByKey<QvSegmented>(shown.controls, QStringLiteral("light-dirs"));
  auto* hardness = qvtest::findByKey<QvSegmented>(shown.controls, QStringLiteral("light-hard"));
  ASSERT_NE(directions, nullptr);
  ASSERT_NE(hardness, nullptr);
  ASSERT_EQ(directions->segmentCount(), 8);
  EXPECT_EQ(directions->segment(0)->semanticLabel(), QStringLiteral("Nguồn sáng trên trái"));
  EXPECT_EQ(directions->segment(7)->semanticLabel(), QStringLiteral("Nguồn sáng trái"));
  EXPECT_EQ(directions->width(), 360);
  EXPECT_EQ(hardness->width(), 120);

  struct Case {
    const char* what;
    QWidget* target;
    LightSettings after;
    bool changes;
  };
  const Case cases[] = {
      {"the selected direction again", directions->segment(0), LightSettings(LightDir::nw, false, true), false},
      {"soft again", hardness->segment(0), LightSettings(LightDir::nw, false, true), false},
      {"east", directions->segment(3), LightSettings(LightDir::e, false, true), true},
      {"hard", hardness->segment(1), LightSettings(LightDir::e, true, true), true},
      {"reflection off", shown.key("light-reflect"), LightSettings(LightDir::e, true, false), true},
      {"reflection on", shown.key("light-reflect"), LightSettings(LightDir::e, true, true), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.editor.save();  // back to saved, so that a change shows as dirty
    test::drainEvents();
    ASSERT_EQ(shown.editor.saveStatus(), SaveStatus::saved);
    auto counts = test::countNotifications(shown.editor);
    qvtest::click(c.target);
    EXPECT_EQ(shown.editor.document().light, c.after);
    EXPECT_EQ(shown.editor.saveStatus(), c.changes ? SaveStatus::dirty : SaveStatus::saved);
    EXPECT_EQ(counts->changed, c.changes ? 1 : 0);
    EXPECT_FALSE(shown.editor.canUndo());
    // The controls show the document's light in place.
    EXPECT_EQ(directions->value().toInt(), static_cast<int>(c.after.dir()));
    EXPECT_EQ(hardness->value().toBool(), c.after.hard());
    EXPECT_EQ(qvtest::findByKey<ToggleChip>(shown.controls, QStringLiteral("light-reflect"))->isOn(), c.after.reflect());
  }
}

TEST(LightControlsTest, LightingTheWholeFrameRefusesWithAWarningAndNoStep) {
  constexpr Color kOffRamp = 0xFF123456u;  // in no shade ramp of the palette
  struct Case {
    const char* what;
    bool locked;
    std::string note;
  };
  const Case cases[] = {
      {"a locked layer", true, "Lớp đang khoá: không vẽ được."},
      {"a layer without a light-dark ramp", false,
       "Không có pixel nào đổi ở lớp \"Khối\": cần khối màu có dải sáng – tối."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto document = test::layerDocument({"Khối"}, 9, 9);
    for (int y = 2; y < 7; ++y) {
      for (int x = 2; x < 7; ++x) document->buffer(0, 0)->set(x, y, kOffRamp);
    }
    document->layers()[0]->locked = c.locked;
    const PixelBufferPtr before = document->buffer(0, 0)->copy();
    Shown shown(document);
    ASSERT_TRUE(qvtest::showWindow(&shown.host));
    auto* action = qvtest::findByKey<QvTapArea>(shown.controls, QStringLiteral("light-frame"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->semanticLabel(), QStringLiteral("Đổ sáng cả khung"));
    EXPECT_GT(action->width(), 100) << "the face keeps its label's width";
    qvtest::click(action);
    EXPECT_EQ(shown.editor.layerNote().value_or(QString()).toStdString(), c.note);
    EXPECT_TRUE(shown.editor.layerWarn());
    EXPECT_FALSE(shown.editor.canUndo());
    EXPECT_EQ(document->buffer(0, 0)->pixels(), before->pixels());
  }
}

// One row at every width: from 800 it fills the width with the action at the right end; narrower, the row
// keeps its 800 pixels and the wheel scrolls the strip until the action shows whole at the right edge.
TEST(LightControlsTest, OneRowAtEveryWidthFilledFrom800AndScrolledBelow) {
  struct Case {
    int width;
    bool scrolls;
  };
  for (const Case c : {Case{800, false}, Case{799, true}, Case{1200, false}, Case{420, true}}) {
    SCOPED_TRACE(c.width);
    Shown shown(test::layerDocument({"A"}), c.width);
    ASSERT_TRUE(qvtest::showWindow(&shown.host));
    EXPECT_EQ(shown.controls->height(), 44);
    const char* keys[] = {"light-dirs", "light-hard", "light-reflect", "light-frame"};
    QWidget* action = shown.key("light-frame");
    QWidget* directions = shown.key("light-dirs");
    // Where a control stands in the controls' own box, that is, as the strip shows it now.
    const auto shownBox = [&](QWidget* control) {
      return QRect(control->mapTo(shown.controls, QPoint(0, 0)), control->size());
    };
    for (const char* key : keys) {
      EXPECT_EQ(shown.key(key)->height(), 44) << key;
      EXPECT_EQ(shownBox(shown.key(key)).center().y(), shownBox(directions).center().y()) << key << " left the row";
    }
    EXPECT_GE(action->geometry().left(), shown.key("light-reflect")->geometry().right() + 1 + 8);
    QWidget* row = action->parentWidget();
    EXPECT_EQ(row->width(), std::max(c.width, 800));
    EXPECT_EQ(shownBox(row).left(), 0) << "the row starts scrolled";
    if (c.scrolls) {
      EXPECT_GT(shownBox(action).right(), c.width - 1) << "the action shows before the strip scrolls";
      for (int turns = 0; turns < 20 && shownBox(action).right() > c.width - 1; ++turns) {
        qvtest::turnWheel(shown.controls->strip()->viewport(), 1);
      }
    }
    EXPECT_EQ(shownBox(action).right(), c.width - 1) << "the action keeps the right end";
    if (c.width == 800) shown.host.grab(QRect(0, 0, c.width, 44)).save(shot("light_controls_row.png"));
    if (c.width == 420) shown.host.grab(QRect(0, 0, c.width, 44)).save(shot("light_controls_scrolled.png"));
  }
}

}  // namespace light_controls_test
}  // namespace quorvel
