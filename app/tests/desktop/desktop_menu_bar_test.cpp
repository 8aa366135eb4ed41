// The desktop menu bar as a QMenuBar: items enabled live with the shown editor, every chord running
// its command once whether the menu or the editor's bindings take it, and a screenshot of an open menu.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/menu_shell_commands.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/commands/shortcut_table.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_theme.h"
#include "design/src/widgets/qv_button.h"
#include "app/tests/support/fake_menu_editor.h"
#include "app/tests/support/key_input.h"

namespace quorvel {
namespace desktop_menu_bar_test {

using test::FakeMenuEditor;
using test::sendChord;
using test::sendKey;

QString u(const char* text) { return QString::fromUtf8(text); }

// The text that the menu or menu bar shows for its action: the accessible name, which Qt derives from the
// action's text exactly as it paints it (a single "&" marks a mnemonic and disappears, "&&" shows "&").
QString shownText(QWidget* menu, QAction* action) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
  const qsizetype index = menu->actions().indexOf(action);
  if (!list || index < 0 || index >= list->childCount()) return {};
  QAccessibleInterface* item = list->child(int(index));
  return item ? item->text(QAccessible::Name) : QString();
}

class FakeShell : public MenuShellCommands {
 public:
  void go(const QString& route) override {
    routes << route;
    if (failGo) throw std::runtime_error("router gone");
  }
  void openQvl() override { ++opens; }
  void saveQvlAs() override { ++savesAs; }
  void showNotice(const QString& text) override { notices << text; }
  void quit() override { ++quits; }

  QStringList routes;
  int opens = 0;
  int savesAs = 0;
  int quits = 0;
  QStringList notices;
  bool failGo = false;
};

class DesktopMenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder = std::make_shared<MenuEditorHolder>();
    menuBar = new DesktopMenuBar(holder, shell, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setMenuBar(menuBar);
  }

  // Items and menus are found by the text they show, as the accessibility tree reports it.
  QAction* action(const char* label) const {
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
      for (QAction* found : menu->actions()) {
        if (shownText(menu, found) == u(label)) return found;
      }
    }
    return nullptr;
  }
  QMenu* menu(const char* title) const {
    for (QAction* top : menuBar->actions()) {
      if (shownText(menuBar, top) == u(title)) return top->menu();
    }
    return nullptr;
  }

  QWidget window;
  FakeShell shell;
  std::shared_ptr<MenuEditorHolder> holder;
  DesktopMenuBar* menuBar = nullptr;
  FakeMenuEditor editor;
};

TEST_F(DesktopMenuBarTest, EditorItemsEnableAndDisableAsAnEditorComesAndGoes) {
  const char* editorItems[] = {"Hoàn tác", "Dán", "Thu nhỏ", "Gộp xuống", "Chạy thử game", "Lưu", "Lưu thành .qvl…"};
  const char* alwaysItems[] = {"Cài đặt bút & bảng vẽ…", "Canvas mới…", "Mở…", "Thư viện", "Xuất…", "Phím tắt"};
  for (bool focused : {false, true, false}) {
    if (focused) {
      holder->set(&editor);
    } else {
      holder->release(&editor);
    }
    for (const char* label : editorItems) {
      ASSERT_TRUE(action(label)) << label;
      EXPECT_EQ(action(label)->isEnabled(), focused) << label;
    }
    for (const char* label : alwaysItems) EXPECT_TRUE(action(label)->isEnabled()) << label;
  }
  // Disabled items still show their shortcuts.
  EXPECT_EQ(action("Gộp xuống")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(action("Lưu thành .qvl…")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

TEST_F(DesktopMenuBarTest, MenusHoldEveryItemInGroups) {
  QStringList titles;
  for (QAction* top : menuBar->actions()) titles << shownText(menuBar, top);
  EXPECT_EQ(titles, (QStringList{u("Quorvel"), u("Tệp"), u("Sửa"), u("Xem"), u("Lớp"), u("Hoạt ảnh"), u("Trợ giúp")}));
  QStringList file;
  for (QAction* item : menu("Tệp")->actions()) {
    file << (item->isSeparator() ? QStringLiteral("--") : shownText(menu("Tệp"), item));
  }
  EXPECT_EQ(file, (QStringList{u("Canvas mới…"), u("Mở…"), u("Thư viện"), u("--"), u("Lưu"), u("Lưu thành .qvl…"),
                               u("--"), u("Nhập ảnh…"), u("Xuất…")}));
  EXPECT_EQ(menu("Lớp")->actions().size(), 11);
}

TEST_F(DesktopMenuBarTest, ChoosingAnItemRunsItOnTheEditorHeldAtThatTime) {
  holder->set(&editor);
  action("Hoàn tác")->trigger();
  EXPECT_EQ(editor.commands, std::vector<EditorCommand>{EditorCommand::undo});
  action("Làm lại")->trigger();
  EXPECT_EQ(editor.commands, (std::vector<EditorCommand>{EditorCommand::undo, EditorCommand::redo}));

  FakeMenuEditor next;
  holder->set(&next);
  action("Lưu")->trigger();
  EXPECT_EQ(next.commands, std::vector<EditorCommand>{EditorCommand::save});
  EXPECT_EQ(editor.commands.size(), 2u);

  holder->release(&next);
  action("Hoàn tác")->trigger();  // disabled: nothing runs
  action("Thư viện")->trigger();
  action("Bút & bảng vẽ")->trigger();
  action("Cài đặt bút & bảng vẽ…")->trigger();
  action("Mở…")->trigger();
  EXPECT_EQ(next.commands.size(), 1u);
  EXPECT_EQ(shell.routes, (QStringList{u("/gallery"), u("/tablet-settings"), u("/tablet-settings")}));
  EXPECT_EQ(shell.opens, 1);
}

// Labels with "&" are text, not mnemonics: each shows its "&" literally, in the menus and on buttons. The
// rows name the labels that carry one today; the loop below holds every other label to the same rule.
TEST_F(DesktopMenuBarTest, LabelsWithAnAmpersandShowItLiterally) {
  struct Case {
    const char* menu;
    const char* label;
  };
  const Case cases[] = {
      {"Quorvel", "Cài đặt bút & bảng vẽ…"},
      {"Trợ giúp", "Bút & bảng vẽ"},
  };
  for (const Case& c : cases) {
    QAction* item = action(c.label);
    ASSERT_NE(item, nullptr) << c.label;
    EXPECT_EQ(item->associatedObjects().value(0), menu(c.menu)) << c.label;
  }

  // Every item and title shows exactly its label from the menu model.
  const std::vector<DesktopMenu> model = desktopMenus(menuBar->menuActions());
  ASSERT_EQ(menuBar->actions().size(), qsizetype(model.size()));
  for (std::size_t m = 0; m < model.size(); ++m) {
    QAction* top = menuBar->actions()[qsizetype(m)];
    EXPECT_EQ(shownText(menuBar, top), model[m].title);
    QStringList shown;
    QStringList labels;
    for (QAction* item : top->menu()->actions()) {
      if (!item->isSeparator()) shown << shownText(top->menu(), item);
    }
    for (const auto& group : model[m].groups) {
      for (const DesktopMenuItem& item : group) {
        if (!item.platformItem) labels << item.label;
      }
    }
    EXPECT_EQ(shown, labels) << model[m].title.toStdString();
  }

  // Buttons paint their label as plain text, never as a mnemonic.
  for (const Case& c : cases) {
    QvButton button(u(c.label), QvButtonVariant::secondary, QvButtonSize::regular);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), u(c.label));
  }
  EXPECT_EQ(literalMenuText(u("A && B & C")), u("A &&&& B && C"));
}

TEST_F(DesktopMenuBarTest, QuitClosesThroughTheShell) {
  QAction* quit = action("Thoát");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->associatedObjects().value(0), menu("Quorvel"));
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(quit->isEnabled());
  quit->trigger();
  EXPECT_EQ(shell.quits, 1);
}

TEST_F(DesktopMenuBarTest, AFailingItemBecomesANotice) {
  shell.failGo = true;
  action("Thư viện")->trigger();
  EXPECT_EQ(shell.notices, QStringList{u("Không thực hiện được: router gone")});
}

// The editor page and the menu bar in one window, as the shell puts them: every chord of the editor's
// table runs its command exactly once (the menu takes the Control chords it shows, the bindings take the
// rest), and the menu's own chords reach the shell.
TEST_F(DesktopMenuBarTest, EveryChordRunsItsCommandOnceThroughMenuOrEditor) {
  std::vector<EditorCommand> fromBindings;
  auto* shortcuts = new EditorShortcuts(new QWidget, [&](EditorCommand command) {
    fromBindings.push_back(command);
    editor.run(command);
  }, &window);
  window.layout()->addWidget(shortcuts);
  window.resize(480, 320);
  ASSERT_TRUE(test::activateWindow(&window));
  holder->set(&editor);
  ASSERT_EQ(QApplication::focusWidget(), shortcuts);

  const KeyBindings bindings = editorKeyBindings();
  int takenByMenu = 0;
  for (const auto& [chord, command] : bindings.entries()) {
    editor.commands.clear();
    fromBindings.clear();
    sendChord(shortcuts, chord);
    EXPECT_EQ(editor.commands, std::vector<EditorCommand>{command})
        << EditorCommands::name(command).toStdString() << " key " << chord.key << " control " << chord.control
        << " meta " << chord.meta;
    if (fromBindings.empty()) ++takenByMenu;
  }
  EXPECT_GT(takenByMenu, 0) << "the menu's enabled items take their own chords";
  EXPECT_TRUE(shell.routes.isEmpty());

  // Chords of the menu alone.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* route;
  };
  const Case menuChords[] = {
      {Qt::Key_N, Qt::ControlModifier, "/gallery/new"},
      {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, "/export"},
      {Qt::Key_Comma, Qt::ControlModifier, "/tablet-settings"},
      {Qt::Key_Slash, Qt::ControlModifier, "/shortcuts"},
  };
  editor.commands.clear();
  for (const Case& c : menuChords) {
    shell.routes.clear();
    sendKey(shortcuts, c.key, c.modifiers);
    EXPECT_EQ(shell.routes, QStringList{u(c.route)}) << c.route;
  }
  sendKey(shortcuts, Qt::Key_O, Qt::ControlModifier);
  sendKey(shortcuts, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shell.opens, 1);
  EXPECT_EQ(shell.savesAs, 1);
  EXPECT_TRUE(editor.commands.empty());

  // Control+E merges down, Control+Shift+N adds a layer.
  sendKey(shortcuts, Qt::Key_E, Qt::ControlModifier);
  sendKey(shortcuts, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(editor.commands, (std::vector<EditorCommand>{EditorCommand::mergeDown, EditorCommand::addLayer}));
}

// With no editor in the holder the disabled items let their chords through to whatever has the focus.
TEST_F(DesktopMenuBarTest, DisabledItemsDoNotSwallowTheirChords) {
  std::vector<EditorCommand> fromBindings;
  auto* shortcuts = new EditorShortcuts(new QWidget, [&](EditorCommand command) { fromBindings.push_back(command); },
                                        &window);
  window.layout()->addWidget(shortcuts);
  ASSERT_TRUE(test::activateWindow(&window));
  sendKey(shortcuts, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(fromBindings, std::vector<EditorCommand>{EditorCommand::undo});
  EXPECT_TRUE(editor.commands.empty());
}

TEST_F(DesktopMenuBarTest, ScreenshotWithTheEditMenuOpen) {
  const QPalette palette = QApplication::palette();
  const QFont font = QApplication::font();
  QvTheme::dark().applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  holder->set(&editor);
  auto* page = new QWidget;
  page->setAutoFillBackground(true);
  window.layout()->addWidget(page);
  window.resize(760, 420);
  ASSERT_TRUE(test::activateWindow(&window));

  QMenu* edit = menu("Sửa");
  QAction* editAction = edit->menuAction();
  menuBar->setActiveAction(editAction);
  ASSERT_TRUE(test::waitUntil([&] { return edit->isVisible(); }));

  // The popup is a window of its own: compose the menu bar and the open menu into one picture.
  const QPixmap bar = window.grab();
  const QPixmap popup = edit->grab();
  const QPoint at = menuBar->actionGeometry(editAction).bottomLeft() + QPoint(0, 1);
  QImage shot(bar.width(), std::max(bar.height(), at.y() + popup.height()), QImage::Format_ARGB32);
  shot.fill(Qt::black);
  {
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, bar);
    painter.drawPixmap(at, popup);
  }
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QStringLiteral("/desktop_menu_bar_edit_open.png");
  EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
  edit->hide();

  QApplication::setPalette(palette);
  QApplication::setFont(font);
  delete qApp->findChild<QObject*>(QStringLiteral("quorvel-theme-styler"), Qt::FindDirectChildrenOnly);
}

// In a window too narrow for the seven titles Qt shows an overflow button; it reads as one more title in
// the titles' colour, and opens the menus that did not fit.
TEST_F(DesktopMenuBarTest, TheOverflowButtonOfANarrowBarLooksLikeATitle) {
  const QPalette palette = QApplication::palette();
  const QFont font = QApplication::font();
  QvTheme::dark().applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  auto* page = new QWidget;
  page->setAutoFillBackground(true);
  window.layout()->addWidget(page);
  window.resize(300, 120);
  ASSERT_TRUE(test::activateWindow(&window));
  QCoreApplication::processEvents();

  QToolButton* overflow = menuBar->overflowButton();
  ASSERT_NE(overflow, nullptr);
  ASSERT_TRUE(overflow->isVisible());
  EXPECT_EQ(overflow->text(), u("»"));
  EXPECT_EQ(overflow->accessibleName(), u("Các menu khác"));
  EXPECT_GE(overflow->width(), 24) << "wide enough for a title's padding";
  // The glyph is painted in the titles' colour on the bar's own fill.
  const QImage button = overflow->grab().toImage();
  int textPixels = 0;
  for (int y = 0; y < button.height(); ++y) {
    for (int x = 0; x < button.width(); ++x) {
      const QColor pixel = button.pixelColor(x, y);
      if (qAbs(pixel.red() - qRed(QvColors::text)) < 24 && qAbs(pixel.green() - qGreen(QvColors::text)) < 24 &&
          qAbs(pixel.blue() - qBlue(QvColors::text)) < 24) {
        ++textPixels;
      }
    }
  }
  EXPECT_GT(textPixels, 4) << "the » is drawn in the titles' colour";

  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QStringLiteral("/desktop_menu_bar_narrow.png");
  EXPECT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();

  QApplication::setPalette(palette);
  QApplication::setFont(font);
  delete qApp->findChild<QObject*>(QStringLiteral("quorvel-theme-styler"), Qt::FindDirectChildrenOnly);
}

}  // namespace desktop_menu_bar_test
}  // namespace quorvel
