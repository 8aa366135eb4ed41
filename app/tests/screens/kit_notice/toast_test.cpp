// Tool-screen notices: 3 s on the host's clock, the newest replacing the one shown, a notice with an
// action staying until it is pressed, swiped away or replaced, and nothing at all without a host.
#include <gtest/gtest.h>

#include <memory>

#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/fake_editor_clock.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace toast_test {

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(640, 400);
    page = new QWidget(&window);
    page->setGeometry(0, 0, 640, 400);
    host = ToastHost::install(&window, clock);
    ASSERT_TRUE(qvtest::showWindow(&window));
  }
  std::shared_ptr<test::FakeEditorClock> clock = std::make_shared<test::FakeEditorClock>();
  QWidget window;
  QWidget* page = nullptr;
  ToastHost* host = nullptr;
};

TEST_F(ToastTest, HidesAfterThreeSecondsAndTheNewestReplacesTheOneShown) {
  showToast(page, QStringLiteral("Đã lưu"));
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(host->message(), QStringLiteral("Đã lưu"));
  EXPECT_EQ(host->actionButton(), nullptr);
  EXPECT_GE(host->geometry().bottom(), window.height() - 24 - host->height());
  clock->advanceBy(2999);
  EXPECT_TRUE(host->isShowing());

  showToast(page, QStringLiteral("Đã xuất: exports/knight.png"));
  EXPECT_EQ(host->message(), QStringLiteral("Đã xuất: exports/knight.png"));
  // The first notice's time is gone with it: the second gets its own full 3 s.
  clock->advanceBy(2999);
  EXPECT_TRUE(host->isShowing());
  clock->advanceBy(1);
  EXPECT_FALSE(host->isShowing());
  EXPECT_FALSE(host->isVisible());
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(ToastTest, ANoticeWithAnActionStaysUntilItsActionRuns) {
  int undone = 0;
  showToast(page, QStringLiteral("Đã xoá lớp"), ToastAction{QStringLiteral("Hoàn tác"), [&] { ++undone; }});
  clock->advanceBy(10'000);
  ASSERT_TRUE(host->isShowing());
  ASSERT_NE(host->actionButton(), nullptr);
  EXPECT_EQ(host->actionButton()->semanticLabel(), QStringLiteral("Hoàn tác"));
  EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/toast_action.png")));
  qvtest::click(host->actionButton());
  EXPECT_EQ(undone, 1);
  EXPECT_FALSE(host->isShowing());
}

TEST_F(ToastTest, ANoticeWithAnActionGoesWhenSwipedOrReplaced) {
  int runs = 0;
  const ToastAction action{QStringLiteral("Mở"), [&] { ++runs; }};
  showToast(page, QStringLiteral("Đã xuất"), action);
  const QPoint middle(host->width() / 2, host->height() / 2);
  qvtest::press(host, {20, middle.y()});
  qvtest::release(host, {20 + ToastHost::kSwipePx - 1, middle.y()});
  EXPECT_TRUE(host->isShowing());  // too short for a swipe
  qvtest::press(host, {20, middle.y()});
  qvtest::moveMouse(host, {20 + ToastHost::kSwipePx, middle.y()});
  qvtest::release(host, {20 + ToastHost::kSwipePx, middle.y()});
  EXPECT_FALSE(host->isShowing());

  showToast(page, QStringLiteral("Đã xuất"), action);
  showToast(page, QStringLiteral("Lỗi ghi tệp"));
  EXPECT_EQ(host->message(), QStringLiteral("Lỗi ghi tệp"));
  EXPECT_EQ(host->actionButton(), nullptr);
  clock->advanceBy(3000);
  EXPECT_FALSE(host->isShowing());
  EXPECT_EQ(runs, 0);
}

// A notice box of the window (the desktop shell's, a page's own) shown with the toast, before or after
// it, keeps its place at the bottom; the toast stands above it, and comes back down once it has gone.
TEST_F(ToastTest, StandsAboveTheWindowsOtherNoticesAndNeverCoversThem) {
  const auto inWindow = [&](const QWidget* widget) { return QRect(widget->mapTo(&window, QPoint()), widget->size()); };
  for (const bool boxFirst : {true, false}) {
    SCOPED_TRACE(boxFirst ? "the box first" : "the toast first");
    auto* box = new QvNoticeBox(page);
    const auto showBox = [&] {
      box->setText(QStringLiteral("Không đọc được “palettes.json”, nên tệp cũ được giữ lại"));
      box->placeIn(page->rect());
    };
    if (boxFirst) showBox();
    showToast(page, QStringLiteral("Đã thêm 4 màu"));
    if (!boxFirst) showBox();
    const QRect alone(host->x(), window.height() - 24 - host->height(), host->width(), host->height());
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(host->isVisible());
    EXPECT_FALSE(inWindow(box).intersects(inWindow(host)));
    EXPECT_EQ(inWindow(host).bottom(), inWindow(box).top() - QvNoticeBox::kStackGap - 1);

    box->setText(QString());
    EXPECT_EQ(host->geometry(), alone);
    clock->advanceBy(ToastHost::kShowMs);
    delete box;
  }
}

TEST(ToastWithoutHost, DoesNothing) {
  QWidget lone;
  showToast(&lone, QStringLiteral("Đã lưu"));
  showToast(nullptr, QStringLiteral("Đã lưu"));
  EXPECT_EQ(ToastHost::of(&lone), nullptr);
  EXPECT_TRUE(lone.findChildren<QWidget*>().isEmpty());
}

}  // namespace toast_test
}  // namespace quorvel
