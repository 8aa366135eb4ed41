// A failure the user must read reaches the editor notice whole: a save that meets a full disk reads in
// Vietnamese and names the project, and a notice longer than the canvas is wide wraps instead of being cut.
#include <gtest/gtest.h>

#include <cmath>

#include "app/src/async/file_layer.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_notice.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/routing/locations.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/failing_disk.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace failure_notice_test {

using test::drainEvents;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

TEST(FailureNoticeTest, ANoticeWiderThanItsAreaWrapsAndShowsEveryWord) {
  EditorController editor(test::smallDocument(16, 16), 0, "t");
  CanvasView view;
  EditorImages images(std::make_shared<ControllerImageSource>(editor));
  struct Screen {
    void run(EditorCommand) {}
    void go(const QString&) {}
  } screen;
  EditorScope scope({&editor, &view, &images, {&screen, &Screen::run}, {&screen, &Screen::go}});
  scope.resize(320, 220);
  auto* notice = new EditorNotice(&scope);
  notice->setGeometry(scope.rect());
  ASSERT_TRUE(qvtest::showWindow(&scope));

  const QString text = QStringLiteral(
      "Lưu thất bại: không ghi được “hiep_si_di_tuan_tren_tuong_thanh_luc_nua_dem.qvl” vì ổ đĩa đã đầy");
  editor.showNotice(text);
  drainEvents();
  QvTapArea* pill = notice->pill();
  ASSERT_TRUE(pill);
  QWidget* face = pill->content();
  const QRect inArea(face->mapTo(notice, QPoint(0, 0)), face->size());
  EXPECT_TRUE(notice->rect().adjusted(12, 0, -12, 0).contains(inArea)) << "the pill keeps clear of the edges";
  const QvTextStyle style = QvType::bodySmall();
  EXPECT_GT(QvText::measure(text, style).width(), notice->width()) << "one line could not hold it";
  QvTextOptions wrapped;
  wrapped.alignment = Qt::AlignHCenter | Qt::AlignTop;
  // Laid out in the pill's text box (16 and 10 of padding), every line fits inside the pill.
  const QSizeF laid = QvText::measure(text, style, face->width() - 32, wrapped);
  EXPECT_GE(laid.height(), 2 * style.lineHeightPx()) << "more than one line";
  EXPECT_LE(laid.height(), face->height() - 20 + 0.5);
  EXPECT_EQ(pill->semanticLabel(), text);
  EXPECT_TRUE(scope.grab().save(shot(QStringLiteral("editor_notice_wrapped.png"))));

  // A short notice is still one pill-shaped line.
  editor.showNotice(QStringLiteral("Tối đa 12 khung"));
  drainEvents();
  EXPECT_LE(notice->pill()->content()->height(), std::ceil(style.lineHeightPx() + 20));
}

class FailureNoticeWindowTest : public test::EditorWindowTest {};

TEST_F(FailureNoticeWindowTest, ASaveOnAFullDiskSaysSoInVietnameseAndNamesTheProject) {
  const OpenedProject opened = storeAndOpen(QStringLiteral("hiep_si"));
  run->app.window()->resize(1024, 768);
  EditorScreen* page = open(Locations::editor(opened.summary.id()));
  ASSERT_TRUE(page);
  EditorController* controller = page->controller();
  ASSERT_TRUE(controller);
  ASSERT_TRUE(controller->addFrame());
  {
    test::FailingDisk disk;
    ScopedFileLayer full(disk);
    test::await(controller->save());
  }
  drainEvents();
  ASSERT_TRUE(controller->notice().has_value());
  // The user knows the project by its name, not by the id its file is named after.
  EXPECT_EQ(*controller->notice(), QStringLiteral("Lưu thất bại: không ghi được dự án “hiep_si” vì ổ đĩa đã đầy"));
  EXPECT_FALSE(controller->notice()->contains(opened.summary.id())) << "no file name";
  EXPECT_FALSE(controller->notice()->contains(root)) << "no full path";
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), shot(QStringLiteral("editor_save_full_disk_1024.png"))));
}

}  // namespace failure_notice_test
}  // namespace quorvel
