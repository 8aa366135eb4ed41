// The window's notices shown together over the pages that have notices of their own (the library's, the
// settings' and the community's frames), in the real window at 1024 × 768 and 1280 × 800, at screen
// ratios 1 and 2: the store file kept unread, the project file being opened, the shell's own notice, the
// page's notice and a toast. None covers another, each lies within the window, none is wider than a
// readable line, and the long ones show their whole text on several lines. Pictures go to the build
// folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/src/app/pending_work.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/desktop/desktop_shell.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_shell.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/library/library_shell.h"
#include "app/src/screens/settings/settings_shell.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/screen_scale.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {
namespace notice_stack_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

// A page and how its frame shows a notice of its own; the frame's notice box.
struct Page {
  const char* name;
  QString location;
  std::function<QvNoticeBox*(QWidget* page, const QString& text)> showNotice;
};

template <class Frame>
QvNoticeBox* showIn(QWidget* page, const QString& text) {
  auto* frame = page->findChild<Frame*>();
  if (!frame) return nullptr;
  frame->showNotice(text);
  return frame->notice();
}

const std::vector<Page>& pages() {
  static const std::vector<Page> all = {
      {"gallery", Locations::gallery(), showIn<LibraryShell>},
      {"palettes", Locations::of(ScreenIds::kPalette), showIn<LibraryShell>},
      {"devices", Locations::of(ScreenIds::kDevices),
       [](QWidget* page, const QString& text) -> QvNoticeBox* {
         auto* frame = page->findChild<SettingsShell*>();
         if (!frame) return nullptr;
         // Its own time is 2 s: long enough here too, but the test need not race it.
         frame->showNotice(text, 60'000);
         return frame->notice();
       }},
      {"community", Locations::of(ScreenIds::kCommunity), showIn<CommunityShell>},
      {"studio", Locations::of(ScreenIds::kStudio), showIn<CommunityShell>},
  };
  return all;
}

QRect inWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

class NoticeStack : public test::StorageTest {};

TEST_F(NoticeStack, PageAndWindowNoticesShownTogetherNeverOverlapAndWrapAtAReadableWidth) {
  const QSize sizes[] = {{1024, 768}, {1280, 800}};
  const QString pageText = u"Không lưu được cài đặt: không ghi được “settings.json” vì ổ đĩa đã đầy"_s;
  const QvTextOptions whole{Qt::AlignHCenter | Qt::AlignTop, 0, false};
  int round = 0;
  for (const double ratio : {1.0, 2.0}) {
    test::ScopedScreenScale scale(ratio);
    for (const QSize& size : sizes) {
      AppRun run(root, size);
      ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
      QWidget* window = run.app.window();
      DesktopShell* shell = run.shell();
      ASSERT_TRUE(shell);
      for (const Page& page : pages()) {
        const std::string where = std::string(page.name) + " at " + std::to_string(size.width()) + "×" +
                                  std::to_string(size.height()) + ", ratio " + std::to_string(int(ratio));
        SCOPED_TRACE(where);
        run.router().go(page.location);
        ASSERT_TRUE(waitUntil([&] { return run.location() == page.location; }));
        test::drainEvents();

        // Each round its own file: a file is told once in a run.
        const QString folder = root + u"/vòng "_s + QString::number(++round);
        run.container.read(keptFileNoticesProvider)
            ->reportUnread(KeptStoreFile{folder + u"/palettes.json"_s, nullptr, QString()}, KeptFileNotices::Store::palettes);
        Promise<Bytes> held;
        const Future<void> opening = shell->openDropped({{u"rồng lớn.qvl"_s, [held] { return held.future(); }}});
        shell->showNotice(u"Đã lưu hiệp sĩ.qvl"_s);
        QvNoticeBox* own = page.showNotice(run.app.pages()->topPage(), pageText);
        ASSERT_TRUE(own);
        showToast(run.app.pages()->topPage(), u"Đã thêm 4 màu vào bảng màu"_s);
        test::drainEvents();

        std::vector<std::pair<QString, QRect>> shown;
        for (const QvNoticeBox* box : window->findChildren<QvNoticeBox*>()) {
          if (!box->isVisible()) continue;
          const QRect area = inWindow(box);
          shown.emplace_back(box->text(), area);
          EXPECT_LE(area.width(), QvNoticeBox::kMaxWidth) << box->text().toStdString();
          // The whole text, on as many lines as it takes at the box's width.
          const QSizeF text = QvText::measure(box->text(), QvType::bodySmall(), area.width() - 32, whole);
          EXPECT_EQ(area.height(), int(std::ceil(text.height())) + 20) << box->text().toStdString();
        }
        EXPECT_EQ(shown.size(), 4u) << "the kept file, the opening, the shell's and the page's notices";
        EXPECT_TRUE(own->isVisible());
        ToastHost* toast = ToastHost::of(window);
        ASSERT_TRUE(toast && toast->isVisible());
        shown.emplace_back(u"toast"_s, inWindow(toast));
        for (std::size_t i = 0; i < shown.size(); ++i) {
          EXPECT_TRUE(window->rect().contains(shown[i].second)) << shown[i].first.toStdString();
          for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                << shown[i].first.toStdString() << " and " << shown[j].first.toStdString();
          }
        }
        if (page.location == Locations::of(ScreenIds::kPalette) || page.location == Locations::of(ScreenIds::kDevices)) {
          test::grabDevicePixels(*window, u"notice_stack_%1_%2x%3_r%4.png"_s.arg(QLatin1String(page.name))
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(int(ratio)));
        }
        held.reject(std::make_exception_ptr(std::runtime_error("the test is done with it")));
        ASSERT_TRUE(test::waitFor(opening));
        toast->dismiss();
      }
      window->close();
      EXPECT_TRUE(finishPendingWork());
    }
  }
}

}  // namespace notice_stack_test
}  // namespace quorvel
