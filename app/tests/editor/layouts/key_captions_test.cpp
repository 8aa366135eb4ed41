// Key captions off Apple systems, in every one of the ten editor layouts: no text a layout holds (styled
// texts, lines, buttons, the gesture pill, tooltips and accessible names) writes a key with Apple's
// symbols ⌘, ⇧ or ⌥; they name Ctrl, Shift and Alt, as the menus do. The tool caps the rails paint come
// from the same table.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/src/commands/editor_tool.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/panels/options/gesture_hint.h"
#include "app/src/platform/target_platform.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {
namespace key_captions_test {

// The symbols of Apple's key caps: Command, Shift, Option.
bool hasAppleSymbol(const QString& text) {
  return text.contains(QChar(0x2318)) || text.contains(QChar(0x21E7)) || text.contains(QChar(0x2325));
}

// Every text the widgets under root hold, shown now or when a pointer rests on them.
QStringList textsUnder(QWidget* root) {
  QStringList texts;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    if (auto* text = qobject_cast<QvStyledText*>(widget)) texts << text->text();
    if (auto* line = qobject_cast<QvElidedLine*>(widget)) texts << line->text();
    if (auto* button = qobject_cast<QvButton*>(widget)) texts << button->label();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* hint = qobject_cast<GestureHint*>(widget)) texts << hint->text();
  }
  texts.removeAll(QString());
  return texts;
}

class KeyCaptionsTest : public test::EditorWindowTest {
 protected:
  EditorScreen* openKnight(const QString& screenId) {
    const ProjectSummary summary =
        test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    return open(Locations::editor(summary.id(), screenId));
  }
};

TEST_F(KeyCaptionsTest, NoLayoutWritesAKeyWithApplesSymbolsOffMacOs) {
  ASSERT_EQ(keyNotationOf(currentTargetPlatform()), KeyNotation::pc) << "a test of the captions off Apple systems";
  struct Case {
    QString screenId;
    QSize window;
    EditorLayout layout;
  };
  const Case cases[] = {
      {ScreenIds::kMain, {1023, 768}, EditorLayout::main},
      {ScreenIds::kDesktop, {1280, 800}, EditorLayout::desktop},
      {ScreenIds::kPortrait, {1024, 768}, EditorLayout::portrait},
      {ScreenIds::kIPadMini, {1024, 768}, EditorLayout::mini},
      {ScreenIds::kPhoneEditor, {1024, 768}, EditorLayout::phone},
      {ScreenIds::kPhoneLandscape, {1024, 768}, EditorLayout::phoneLandscape},
      {ScreenIds::kFoldOpen, {1024, 768}, EditorLayout::fold},
      {ScreenIds::kFoldTabletop, {1024, 768}, EditorLayout::foldTabletop},
      {ScreenIds::kFoldCover, {1024, 768}, EditorLayout::foldCover},
      {ScreenIds::kAndroidTab, {1280, 800}, EditorLayout::androidTab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenId.toStdString());
    resizeTo(c.window);
    EditorScreen* page = openKnight(c.screenId);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->layout(), c.layout);
    const QStringList texts = textsUnder(page);
    EXPECT_GT(texts.size(), 10);
    for (const QString& text : texts) EXPECT_FALSE(hasAppleSymbol(text)) << text.toStdString();
  }
  // The rails' painted caps: "Shift+U" for the ellipse, like its tooltip.
  for (EditorTool tool : kEditorTools) {
    const QString cap = EditorTools::shortcutText(tool, keyNotationOf(currentTargetPlatform()));
    EXPECT_FALSE(cap.isEmpty()) << EditorTools::name(tool).toStdString();
    EXPECT_FALSE(hasAppleSymbol(cap)) << cap.toStdString();
  }
}

}  // namespace key_captions_test
}  // namespace quorvel
