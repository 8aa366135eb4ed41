// The real file dialogs in one running application, as a new user meets them: each picker (a project
// to open, a picture to import, a palette file, the save-as location) opened and closed more than once,
// cancelled with Escape and answered with a typed path, refused files among them. Closing a dialog, a
// menu or a completion list never ends the application: its loop keeps running and its window stays
// until Control+Q, which still stores the last edit before the application ends. The steps run inside
// the application's own event loop, the only place where the toolkit acts on a request to quit. CTest
// also runs this suite in a real X window (xvfb-run).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "app/src/app/quorvel_app.h"
#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/image_import/import_screen.h"
#include "app/src/screens/onboarding/onboard_screen.h"
#include "app/src/screens/palette/palette_screen.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/file_dialog_input.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/quit_requests.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/palette_io.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace real_dialogs_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::QuitRequests;

QByteArray pngOf(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor(200, 120, 40));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray asQByteArray(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The stores and the real dialogs, which start in the temporary documents folder.
std::vector<ProviderOverride> dialogOverrides(const QString& root, const QString& documents) {
  std::vector<ProviderOverride> all = storeOverrides(root);
  all.push_back(dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(documents)));
  return all;
}

class RealDialogs : public test::StorageTest {
 protected:
  void SetUp() override { QDir().mkpath(picks()); }

  // The folder of the files the user picks, in the documents folder.
  QString picks() const { return documents.path() + u"/chọn"_s; }
  QString fileToPick(const QString& name, const QByteArray& bytes) {
    const QString path = picks() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // The application has been asked to quit, or its window is no longer shown.
  bool ended(AppRun& run) const { return quits.count > 0 || !run.app.window() || !run.app.window()->isVisible(); }
  // Waits for done, or for the application to end; true when done holds and the application runs.
  bool waitFor(AppRun& run, const std::function<bool()>& done) {
    return test::waitUntil([&] { return ended(run) || done(); }) && !ended(run);
  }
  // After a dialog closed: what it queued has run, and the application is still there.
  void expectStillRunning(AppRun& run, const std::string& what) {
    test::drainEvents();
    EXPECT_EQ(quits.count, 0) << what << ": a request to quit";
    ASSERT_TRUE(run.app.window() && run.app.window()->isVisible()) << what << ": the window is gone";
  }

  QFileDialog* dialogFor(AppRun& run, const std::string& what) {
    QFileDialog* dialog = nullptr;
    EXPECT_TRUE(waitFor(run, [&] { return (dialog = test::shownFileDialog()) != nullptr; })) << what;
    return dialog;
  }
  void cancel(AppRun& run, const std::function<void()>& open, const std::string& what) {
    open();
    QFileDialog* dialog = dialogFor(run, what);
    ASSERT_TRUE(dialog) << what;
    test::escapeDialog(dialog);
    ASSERT_NO_FATAL_FAILURE(expectStillRunning(run, what + ", cancelled"));
    EXPECT_EQ(test::shownFileDialog(), nullptr) << what;
  }
  void answer(AppRun& run, const std::function<void()>& open, const QString& path, const std::string& what) {
    open();
    QFileDialog* dialog = dialogFor(run, what);
    ASSERT_TRUE(dialog) << what;
    ASSERT_TRUE(test::typePathAndReturn(dialog, path)) << what;
    ASSERT_NO_FATAL_FAILURE(expectStillRunning(run, what + ", answered"));
    EXPECT_EQ(test::shownFileDialog(), nullptr) << what;
  }

  // Before a shortcut: the window has the keyboard, also right after a dialog closed, where no window
  // manager gives the window back its activation, so the shortcut works without a click.
  static void focusWindow(AppRun& run) {
    QWidget* window = run.app.window();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));
  }

  // Chooses an item of the window's menu bar with the mouse: the menu's title, then the item.
  static void chooseFromMenu(AppRun& run, const QString& title, const QString& item) {
    auto* bar = run.app.window()->findChild<DesktopMenuBar*>();
    ASSERT_TRUE(bar);
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions()) {
      if (action->text() == title) menuAction = action;
    }
    ASSERT_TRUE(menuAction) << title.toStdString();
    qvtest::click(bar, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    ASSERT_TRUE(test::waitUntil([&] { return menu->isVisible(); })) << title.toStdString();
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == item) chosen = action;
    }
    ASSERT_TRUE(chosen && chosen->isEnabled()) << item.toStdString();
    qvtest::click(menu, menu->actionGeometry(chosen).center());
  }

  // A stroke drawn with the mouse on the canvas, delivered to the window as the window system would.
  static void drawWithMouse(EditorScreen& screen, int from, int to, int row) {
    PixelCanvas* canvas = screen.canvas();
    QWindow* window = canvas->window()->windowHandle();
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
      const QPointF local(screen.view().offset().x() + (x + 0.5) * screen.view().zoom(),
                          screen.view().offset().y() + (row + 0.5) * screen.view().zoom());
      const QPointF at = canvas->mapTo(canvas->window(), local);
      QMouseEvent event(type, at, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int x = from + 1; x <= to; ++x) send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

  QuitRequests quits;
};

TEST_F(RealDialogs, EveryPickerOpensAndClosesAgainAndTheApplicationStaysUntilControlQ) {
  const QString badProject = fileToPick(u"hỏng.qvl"_s, QByteArrayLiteral("PK\x03\x04 not a project"));
  const QString goodProject = fileToPick(u"hiệp sĩ.qvl"_s, asQByteArray(Qvl::encode(*SampleSprites::knightDocument())));
  const QString picture = fileToPick(u"ảnh nhỏ.png"_s, pngOf(40, 30));
  const QString hugePicture = fileToPick(u"ảnh dài.png"_s, pngOf(5000, 100));
  const QString paletteFile = fileToPick(
      u"biển.gpl"_s,
      asQByteArray(PaletteIO::encode(Palette("biển", {0xFF102030u, 0xFF405060u, 0xFF708090u}), PaletteFormat::gpl)));
  const QString copy = picks() + u"/bản sao.qvl"_s;
  ASSERT_FALSE(QFile::exists(copy));

  AppRun run(dialogOverrides(root, documents.path()));
  QString projectId;
  PixelBufferPtr lastEdit;
  bool walked = false;
  bool quitAsked = false;
  const auto steps = [&] {
    QWidget* window = run.app.window();
    ASSERT_TRUE(qvtest::showWindow(window));
    ASSERT_NO_FATAL_FAILURE(run.finishDrawing());
    ASSERT_TRUE(waitFor(run, [&] { return run.top<OnboardScreen>() != nullptr; })) << run.location().toStdString();
    qvtest::click(run.top<OnboardScreen>()->skipButton());
    ASSERT_EQ(run.location(), Locations::gallery());

    // A project file: "Mở…" from the menu twice, cancelled; then Control+O with a damaged file, refused
    // with a notice, and "Mở…" with a good one, which opens in the editor.
    auto* shell = window->findChild<DesktopShell*>();
    ASSERT_TRUE(shell);
    const auto openFromMenu = [&] { chooseFromMenu(run, u"Tệp"_s, u"Mở…"_s); };
    const auto openWithKeys = [&] {
      focusWindow(run);
      test::sendKey(window, Qt::Key_O, Qt::ControlModifier);
    };
    ASSERT_NO_FATAL_FAILURE(cancel(run, openFromMenu, "open project"));
    ASSERT_NO_FATAL_FAILURE(cancel(run, openFromMenu, "open project again"));
    ASSERT_NO_FATAL_FAILURE(answer(run, openWithKeys, badProject, "open a damaged project"));
    ASSERT_TRUE(waitFor(run, [&] { return shell->notice().contains(u"hỏng.qvl"_s); })) << shell->notice().toStdString();
    EXPECT_FALSE(shell->notice().startsWith(u"Đã mở"_s)) << shell->notice().toStdString();
    ASSERT_NO_FATAL_FAILURE(answer(run, openFromMenu, goodProject, "open a good project"));
    ASSERT_TRUE(waitFor(run, [&] {
      auto* editor = run.top<EditorScreen>();
      return editor && editor->controller() && editor->canvas() && editor->canvas()->isVisible() &&
             editor->view().zoom() > 1;
    })) << run.location().toStdString();
    projectId = run.location().section(u"id="_s, 1);
    ASSERT_FALSE(projectId.isEmpty()) << run.location().toStdString();

    // Save as with Control+Shift+S: cancelled, then a new file name typed. A stroke first puts the focus
    // in the editor.
    auto* editor = run.top<EditorScreen>();
    editor->controller()->setTool(EditorTool::pencil);
    focusWindow(run);
    drawWithMouse(*editor, 2, 6, 3);
    const auto saveAs = [&] {
      focusWindow(run);
      test::sendKey(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    };
    ASSERT_NO_FATAL_FAILURE(cancel(run, saveAs, "save as"));
    ASSERT_NO_FATAL_FAILURE(answer(run, saveAs, copy, "save as a new file"));
    ASSERT_TRUE(waitFor(run, [&] { return QFile::exists(copy); }));
    {
      QFile written(copy);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      const QByteArray bytes = written.readAll();
      const PixelDocumentPtr read =
          Qvl::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
      EXPECT_EQ(read->composite(0)->pixels(), editor->controller()->document().composite(0)->pixels());
    }

    // A picture to import: cancelled, a small one taken, then one too large, which is refused.
    chooseFromMenu(run, u"Tệp"_s, u"Nhập ảnh…"_s);
    ASSERT_TRUE(waitFor(run, [&] { return run.top<ImportScreen>() != nullptr; })) << run.location().toStdString();
    auto* import = run.top<ImportScreen>();
    QPointer<QWidget> pickButton = qvtest::findByKey(import, u"import-pick"_s);
    ASSERT_TRUE(pickButton);
    const auto pickPicture = [&] { qvtest::click(pickButton); };
    ASSERT_NO_FATAL_FAILURE(cancel(run, pickPicture, "import picture"));
    ASSERT_NO_FATAL_FAILURE(answer(run, pickPicture, picture, "import a small picture"));
    ASSERT_TRUE(waitFor(run, [&] { return import->picture().name == u"ảnh nhỏ.png"_s && !import->loading(); }));
    ASSERT_NO_FATAL_FAILURE(answer(run, pickPicture, hugePicture, "import a picture too large"));
    ASSERT_TRUE(waitFor(run, [&] { return import->error().has_value() && !import->loading(); }));
    EXPECT_TRUE(import->error()->contains(u"ảnh dài.png"_s)) << import->error()->toStdString();
    EXPECT_EQ(import->picture().name, u"ảnh nhỏ.png"_s);

    // A palette file: cancelled, then taken into the stored palettes.
    run.router().go(Locations::of(ScreenIds::kPalette));
    ASSERT_TRUE(waitFor(run, [&] { return run.top<PaletteScreen>() != nullptr; })) << run.location().toStdString();
    QPointer<QWidget> importButton = qvtest::findByKey(run.top<PaletteScreen>(), u"palette-import"_s);
    ASSERT_TRUE(importButton);
    const auto pickPalette = [&] { qvtest::click(importButton); };
    ASSERT_NO_FATAL_FAILURE(cancel(run, pickPalette, "palette file"));
    ASSERT_NO_FATAL_FAILURE(answer(run, pickPalette, paletteFile, "a palette file"));
    ASSERT_TRUE(waitFor(run, [&] { return readFile(u"palettes.json"_s).contains("biển"); }));

    // Back in the editor, one more stroke, and at once Control+Q from the loop itself.
    run.router().go(Locations::editor(projectId));
    focusWindow(run);
    ASSERT_TRUE(waitFor(run, [&] {
      auto* screen = run.top<EditorScreen>();
      return screen && screen->controller() && screen->canvas() && screen->canvas()->isVisible();
    })) << run.location().toStdString();
    editor = run.top<EditorScreen>();
    editor->controller()->setPrimary(0xFF2040E0);
    drawWithMouse(*editor, 1, 7, 9);
    ASSERT_NO_FATAL_FAILURE(expectStillRunning(run, "after every dialog"));
    lastEdit = editor->controller()->document().composite(0);
    walked = true;
    QTimer::singleShot(0, window, [&run, &quitAsked] {
      quitAsked = true;
      focusWindow(run);
      test::sendKey(run.app.window(), Qt::Key_Q, Qt::ControlModifier);
    });
  };
  const int code = test::execRunning(run.app, [&] {
    steps();
    if (walked) return;
    // A step failed: end the run here rather than wait for a close that will not come.
    if (QFileDialog* left = test::shownFileDialog()) left->reject();
    QCoreApplication::exit(1);
  });

  EXPECT_TRUE(walked);
  EXPECT_TRUE(quitAsked) << "the loop ended before Control+Q";
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(run.app.window());
  ASSERT_TRUE(lastEdit);
  EXPECT_EQ(test::storedFrame(root, projectId)->pixels(), lastEdit->pixels()) << "the last stroke is on disk";
}

}  // namespace real_dialogs_test
}  // namespace quorvel
