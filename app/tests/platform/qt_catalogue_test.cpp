// Qt's own texts as the window shows them, from the Vietnamese catalogue installed at start: the
// right-click menu of a text field, the standard buttons of a box, and Qt's file dialog after a change of
// language that anyone may post at any time (it arrives, and Qt's widgets keep their Vietnamese).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <QTreeView>

#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/screens/new_canvas/new_canvas_screen.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/real_file_dialog.h"

namespace quorvel {
namespace qt_catalogue_test {

using namespace Qt::StringLiterals;

// The texts of the menu a right-click opens on target, without their shortcuts; the menu is closed again.
QStringList contextMenuOf(QWidget* target) {
  qvtest::click(target, QPoint(8, target->height() / 2), Qt::RightButton);
  QMenu* menu = nullptr;
  test::waitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
  if (!menu) return {u"<no menu>"_s};
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
  }
  menu->close();
  test::drainEvents();
  return texts;
}

// Counts the changes of language the widget is told of.
class LanguageProbe : public QWidget {
 public:
  int changes = 0;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ++changes;
    QWidget::changeEvent(event);
  }
};

// What Qt's file dialog shows of its own: the side list's first place, the column menu, the tool buttons'
// tips and the file list's menu items.
QStringList fileDialogTexts(QFileDialog* dialog) {
  QStringList texts;
  if (auto* places = dialog->findChild<QListView*>(u"sidebar"_s); places && places->model()->rowCount() > 0) {
    texts << places->model()->index(0, 0).data().toString();
  }
  if (auto* list = dialog->findChild<QTreeView*>(u"treeView"_s)) {
    for (QAction* action : list->header()->actions()) texts << action->text();
  }
  for (const char* button : {"backButton", "forwardButton", "toParentButton", "newFolderButton"}) {
    if (auto* tool = dialog->findChild<QToolButton*>(QLatin1String(button))) texts << tool->toolTip();
  }
  for (const char* item : {"qt_rename_action", "qt_delete_action", "qt_show_hidden_action", "qt_new_folder_action"}) {
    if (auto* action = dialog->findChild<QAction*>(QLatin1String(item))) texts << action->text();
  }
  return texts;
}

class QtCatalogue : public test::LibraryPagesTest {
 protected:
  void TearDown() override {
    if (QFileDialog* left = test::shownFileDialog()) left->reject();
    test::LibraryPagesTest::TearDown();
  }
};

TEST_F(QtCatalogue, TextFieldsRightClickMenusSpeakVietnamese) {
  const QStringList editing{u"Hoàn tác"_s, u"Làm lại"_s,  u"Cắt"_s,        u"Sao chép"_s,
                            u"Dán"_s,      u"Xoá"_s,      u"Chọn tất cả"_s};
  startContainer();
  auto* page = show(new NewCanvasScreen(*container, {}), {1280, 800});
  auto* text = new QPlainTextEdit(u"mô tả"_s);
  pages.emplace_back(text);
  text->resize(300, 120);
  ASSERT_TRUE(qvtest::showWindow(text));
  const struct {
    const char* name;
    QWidget* field;
  } cases[] = {
      {"the new canvas's name field", qvtest::findByKey<QLineEdit>(page, u"nc-name-input"_s)},
      {"a text box", text->viewport()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.field, nullptr);
    EXPECT_EQ(contextMenuOf(c.field), editing);
  }
}

// The buttons Qt names itself, in a message box as in a button box; "OK" is also what Vietnamese desktops
// write.
TEST_F(QtCatalogue, StandardButtonsSpeakVietnamese) {
  const struct {
    QDialogButtonBox::StandardButton button;
    QString text;
  } cases[] = {
      {QDialogButtonBox::Ok, u"OK"_s},      {QDialogButtonBox::Cancel, u"Huỷ"_s}, {QDialogButtonBox::Yes, u"Có"_s},
      {QDialogButtonBox::No, u"Không"_s},   {QDialogButtonBox::Open, u"Mở"_s},    {QDialogButtonBox::Save, u"Lưu"_s},
      {QDialogButtonBox::Close, u"Đóng"_s}, {QDialogButtonBox::Discard, u"Bỏ"_s}, {QDialogButtonBox::Retry, u"Thử lại"_s},
  };
  QDialogButtonBox box;
  for (const auto& c : cases) {
    box.setStandardButtons(c.button);
    ASSERT_NE(box.button(c.button), nullptr);
    EXPECT_EQ(box.button(c.button)->text(), c.text) << c.text.toStdString();
  }
}

// A change of language posted by anyone, even just before a file dialog opens, reaches its widget; Qt's
// dialog, told of it too, fetches its texts again and keeps them Vietnamese.
TEST_F(QtCatalogue, ALanguageChangePostedAfterStartArrivesAndQtsDialogStaysVietnamese) {
  const QStringList vietnamese{u"Máy tính"_s,    u"Hiện cột Kích thước"_s, u"Hiện cột Loại"_s, u"Hiện cột Ngày sửa"_s,
                               u"Quay lại"_s,    u"Tiến tới"_s,            u"Lên thư mục cha"_s, u"Tạo thư mục mới"_s,
                               u"Đổi tên"_s,     u"Xoá"_s,                 u"Hiện tệp ẩn"_s,     u"Thư mục mới"_s};
  ProviderContainer dialogs{{dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(documents.path()))}};
  LanguageProbe probe;
  QCoreApplication::postEvent(&probe, new QEvent(QEvent::LanguageChange));
  dialogs.read(filePickerProvider)(PickKind::image);
  QPointer<QFileDialog> dialog = test::shownFileDialog();
  ASSERT_TRUE(dialog);
  test::drainEvents();
  EXPECT_EQ(probe.changes, 1);
  EXPECT_EQ(fileDialogTexts(dialog), vietnamese);

  QCoreApplication::postEvent(dialog, new QEvent(QEvent::LanguageChange));
  test::drainEvents();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(fileDialogTexts(dialog), vietnamese);
  EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), u"Tìm trong:"_s);
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), u"Mở"_s);
}

}  // namespace qt_catalogue_test
}  // namespace quorvel
