// The window's editor menus follow the editor page, not the keyboard focus: opened from the library's
// knight sample, the editor keeps "Sửa", "Xem", "Lớp", "Hoạt ảnh" and the file menu's saves enabled and
// acting through resizes, a layout change that deletes the focused widget, the focus in its side panel,
// in a prompt's text field, in a dialog's slider and on the menu bar; another page shown disables them.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/menu_model.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_props.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/empty_body.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/version_history/history_screen.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_slider.h"

namespace quorvel {
namespace editor_menu_hold_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::sendKey;
using test::waitUntil;

class EditorMenuHoldTest : public test::EditorWindowTest {
 protected:
  // As the steps go: a 1280 x 800 window, the library's "Mở mẫu hiệp sĩ 16×16", the editor.
  EditorScreen* openKnightSample() {
    run->app.window()->resize(1280, 800);
    router().go(Locations::gallery());
    auto* gallery = dynamic_cast<GalleryScreen*>(run->app.pages()->topPage());
    if (!gallery || !waitUntil([&] { return gallery->view()->emptyBody() != nullptr; })) return nullptr;
    qvtest::click(gallery->view()->emptyBody()->knightButton());
    waitUntil([this] { return screen() && screen()->controller() && screen()->shortcuts(); });
    drainEvents();
    return screen();
  }

  DesktopMenuBar* menuBar() const { return run->app.window()->findChild<DesktopMenuBar*>(); }
  QAction* action(const QString& label) const {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
      for (QAction* found : menu->actions()) {
        if (found->text() == literalMenuText(label)) return found;
      }
    }
    return nullptr;
  }
  // Every item of the four editor menus, and the file menu's two saves.
  static QStringList editorItems() {
    QStringList labels{u"Lưu"_s, u"Lưu thành .qvl…"_s};
    for (const EditorMenu& menu : editorMenuTable()) {
      for (const EditorMenuItem& item : menu.items) labels << item.label;
    }
    return labels;
  }
  // The editor items shown disabled (or missing), for a readable failure.
  std::string disabledEditorItems() const {
    QStringList disabled;
    for (const QString& label : editorItems()) {
      QAction* item = action(label);
      if (!item || !item->isEnabled()) disabled << label;
    }
    return disabled.join(u", "_s).toStdString();
  }
  static std::string allEditorItems() { return editorItems().join(u", "_s).toStdString(); }

  // The window's own menu items act on the editor: "Lớp mới" adds a layer, "Hoàn tác" takes it away.
  void expectMenusAct(EditorScreen* page, const std::string& step) {
    EXPECT_EQ(disabledEditorItems(), "") << step;
    EXPECT_EQ(run->container.read(menuEditorProvider)->editor(), page) << step;
    const int layers = page->controller()->document().layerCount();
    action(u"Lớp mới"_s)->trigger();
    EXPECT_EQ(page->controller()->document().layerCount(), layers + 1) << step << ": Lớp mới";
    action(u"Hoàn tác"_s)->trigger();
    EXPECT_EQ(page->controller()->document().layerCount(), layers) << step << ": Hoàn tác";
  }

  void resizeWindow(QSize size) {
    run->app.window()->resize(size);
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drainEvents();
  }
  static bool inside(QWidget* widget, QWidget* ancestor) {
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
  }
};

TEST_F(EditorMenuHoldTest, TheEditorMenusWorkWhereverTheFocusIsAcrossSizesAndLayouts) {
  EditorScreen* page = openKnightSample();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->controller()->hasSaver()) << "the sample is a stored project";
  ASSERT_TRUE(menuBar());
  expectMenusAct(page, "opened");

  struct Step {
    const char* name;
    QSize window;
    EditorLayout layout;
    // Moves the focus as the user does; answers where it went.
    std::function<QWidget*(EditorScreen*)> focus;
    // Puts things back before the next step.
    std::function<void(EditorScreen*)> after;
  };
  const auto tabTo = [](QWidget* widget) {
    if (widget) widget->setFocus(Qt::TabFocusReason);
    drainEvents();
    return widget;
  };
  const Step steps[] = {
      {"palette swatch at 1280 x 800",
       {1280, 800},
       EditorLayout::desktop,
       [&](EditorScreen* at) { return tabTo(qvtest::findByKey(at, u"palette-3"_s)); },
       nullptr},
      // The rename prompt over the window: its field keeps its own editing chords.
      {"layer rename field at 1440 x 900",
       {1440, 900},
       EditorLayout::desktop,
       [&](EditorScreen* at) -> QWidget* {
         qvtest::click(qvtest::findByKey(at, u"layer-rename"_s));
         waitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; });
         auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
         if (!field) return nullptr;
         const QString named = field->text();
         const std::vector<std::string> steps = test::undoLabels(*at->controller());
         sendKey(field, Qt::Key_X, Qt::NoModifier, u"x"_s);
         EXPECT_EQ(field->text(), named + u"x"_s);
         sendKey(field, Qt::Key_Z, Qt::ControlModifier);
         EXPECT_EQ(field->text(), named) << "Ctrl+Z undoes the typing in the field";
         EXPECT_EQ(test::undoLabels(*at->controller()), steps) << "and not a step of the document";
         return field;
       },
       [](EditorScreen*) { sendKey(QApplication::focusWidget(), Qt::Key_Escape); }},
      // The layer's properties dialog, opened from the side panel's layer menu.
      {"opacity slider at 1024 x 768",
       {1024, 768},
       EditorLayout::desktop,
       [&](EditorScreen* at) -> QWidget* {
         qvtest::click(qvtest::findByKey(at, u"layer-menu"_s));
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         if (!menu) return nullptr;
         for (QAction* item : menu->actions()) {
           if (item->text() == u"Độ mờ…"_s) item->trigger();
         }
         menu->hide();
         waitUntil([] { return QApplication::activeWindow()->findChild<LayerPropsBody*>() != nullptr; });
         auto* slider = qvtest::findByKey<QvSlider>(QApplication::activeWindow(), u"layer-opacity"_s);
         return slider ? tabTo(slider->track()) : nullptr;
       },
       [](EditorScreen*) {
         qvtest::click(qvtest::findByKey(QApplication::activeWindow(), u"layer-props-done"_s));
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       }},
      // Escape in one of the bar's menus leaves the keyboard on the menu bar (Qt's keyboard mode of the
      // bar, which a window system shows; the offscreen one makes the popup its active window instead).
      {"menu bar with the keyboard at 1024 x 768",
       {1024, 768},
       EditorLayout::desktop,
       [&](EditorScreen*) -> QWidget* {
         menuBar()->setFocus(Qt::MenuBarFocusReason);
         return menuBar();
       },
       nullptr},
      // A 1000-pixel window takes the tablet layout, whose side panel holds the colour sliders.
      {"colour slider in the tablet layout",
       {1000, 750},
       EditorLayout::main,
       [&](EditorScreen* at) -> QWidget* {
         at->controller()->setColorTab(ColorTab::hsv);
         drainEvents();
         auto* slider = qvtest::findByKey<QvSlider>(at, u"hsv-contrast"_s);
         return slider ? tabTo(slider->track()) : nullptr;
       },
       nullptr},
      // Back to the desktop layout: the focused slider goes with the old layout.
      {"back to the desktop layout at 1280 x 800",
       {1280, 800},
       EditorLayout::desktop,
       // Nothing to move: the editor's bindings take the keyboard back.
       [](EditorScreen* at) -> QWidget* { return at->shortcuts(); },
       nullptr},
  };

  for (const Step& step : steps) {
    resizeWindow(step.window);
    ASSERT_EQ(page->layout(), step.layout) << step.name;
    QWidget* focused = step.focus(page);
    ASSERT_TRUE(focused) << step.name;
    drainEvents();
    EXPECT_EQ(QApplication::focusWidget(), focused) << step.name;
    expectMenusAct(page, step.name);
    if (step.after) step.after(page);
    drainEvents();
  }

  // The editor has the keyboard again after the layout change: its own keys work without a click.
  ASSERT_TRUE(inside(QApplication::focusWidget(), page->shortcuts()));
  sendKey(QApplication::focusWidget(), Qt::Key_E, Qt::NoModifier, u"e"_s);
  EXPECT_EQ(page->controller()->tool(), EditorTool::eraser);
}

TEST_F(EditorMenuHoldTest, AnotherPageShownDisablesTheEditorMenusAndTheShownEditorHoldsThem) {
  auto holder = run->container.read(menuEditorProvider);
  EditorScreen* page = openKnightSample();
  ASSERT_TRUE(page);
  expectMenusAct(page, "opened");

  action(u"Thư viện"_s)->trigger();
  ASSERT_TRUE(waitUntil([&] { return location() == Locations::gallery(); })) << location().toStdString();
  drainEvents();
  EXPECT_FALSE(holder->hasEditor());
  EXPECT_EQ(disabledEditorItems(), allEditorItems());

  // A new editor page on another route takes the menus from the one it replaces, which goes.
  EditorScreen* main = open(u"/main"_s);
  ASSERT_TRUE(main);
  EXPECT_EQ(holder->editor(), main);
  EXPECT_EQ(disabledEditorItems(), "");
  EditorScreen* portrait = open(u"/portrait"_s);
  ASSERT_TRUE(portrait);
  ASSERT_NE(portrait, main);
  EXPECT_EQ(holder->editor(), portrait);
  expectMenusAct(portrait, "portrait");

  action(u"Phím tắt"_s)->trigger();
  ASSERT_TRUE(waitUntil([&] { return location() == Locations::of(ScreenIds::kShortcuts); }))
      << location().toStdString();
  drainEvents();
  EXPECT_FALSE(holder->hasEditor());
  EXPECT_EQ(disabledEditorItems(), allEditorItems());
}

// On a tool page that changes the live document the window's "Hoàn tác" and "Làm lại" and their chords
// act on that document as they do in the editor; every other editor item, and the saves, stay disabled.
TEST_F(EditorMenuHoldTest, OnAToolPageUndoAndRedoActOnTheLiveDocument) {
  auto holder = run->container.read(menuEditorProvider);
  EditorScreen* page = openKnightSample();
  ASSERT_TRUE(page);
  EditorController* live = page->controller();
  const QString editorLocation = location();
  const QStringList undoItems{u"Hoàn tác"_s, u"Làm lại"_s};
  QStringList others = editorItems();
  for (const QString& label : undoItems) others.removeAll(label);

  for (const QString& id : {ScreenIds::kTimeline, ScreenIds::kHitbox, ScreenIds::kAnimate, ScreenIds::kSelect,
                            ScreenIds::kIndexedColor, ScreenIds::kSwap, ScreenIds::kHistory, ScreenIds::kFeatureSheet}) {
    SCOPED_TRACE(id.toStdString());
    EditorScreen* editor = open(editorLocation);
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->controller(), live);
    action(u"Lớp mới"_s)->trigger();
    const int added = live->document().layerCount();

    router().go(Locations::of(id));
    ASSERT_TRUE(waitUntil([&] { return holder->hasEditor() && holder->editor() != editor; }));
    drainEvents();
    for (const QString& label : undoItems) EXPECT_TRUE(action(label)->isEnabled()) << label.toStdString();
    for (const QString& label : others) EXPECT_FALSE(action(label)->isEnabled()) << label.toStdString();

    sendKey(run->app.window(), Qt::Key_Z, Qt::ControlModifier, u"z"_s);
    EXPECT_EQ(live->document().layerCount(), added - 1) << "Ctrl+Z";
    sendKey(run->app.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"Z"_s);
    EXPECT_EQ(live->document().layerCount(), added) << "Ctrl+Shift+Z";
    action(u"Hoàn tác"_s)->trigger();
    EXPECT_EQ(live->document().layerCount(), added - 1) << "Hoàn tác";
    action(u"Làm lại"_s)->trigger();
    EXPECT_EQ(live->document().layerCount(), added) << "Làm lại";
  }
  // Back in the editor every item is the editor's again.
  EditorScreen* editor = open(editorLocation);
  ASSERT_TRUE(editor);
  EXPECT_EQ(holder->editor(), editor);
  EXPECT_EQ(disabledEditorItems(), "");
}

// The version page's notice after a restore says it is undone with Ctrl+Z: there, it is.
TEST_F(EditorMenuHoldTest, ARestoreOnTheVersionPageIsUndoneWithCtrlZThere) {
  EditorScreen* page = openKnightSample();
  ASSERT_TRUE(page);
  EditorController* live = page->controller();
  const int before = live->document().layerCount();
  ASSERT_TRUE(test::waitFor(run->container.read(editorSessionProvider)->milestone(u"Mốc 1"_s)));
  action(u"Lớp mới"_s)->trigger();
  ASSERT_EQ(live->document().layerCount(), before + 1);

  router().go(Locations::of(ScreenIds::kHistory));
  HistoryScreen* history = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    history = dynamic_cast<HistoryScreen*>(run->app.pages()->topPage());
    return history && history->loadedDoc() && history->loadedId() == history->selectedId();
  }));
  drainEvents();
  history->restore();
  ASSERT_EQ(live->document().layerCount(), before) << "the milestone is back";
  EXPECT_TRUE(action(u"Hoàn tác"_s)->isEnabled());

  sendKey(run->app.window(), Qt::Key_Z, Qt::ControlModifier, u"z"_s);
  EXPECT_EQ(live->document().layerCount(), before + 1) << "Ctrl+Z on the version page undoes the restore";
}

}  // namespace editor_menu_hold_test
}  // namespace quorvel
