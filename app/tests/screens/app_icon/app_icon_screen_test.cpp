// The app-icon generator driven by real clicks: the size captions and colours under both fits, no size
// ticked (a disabled "Xuất 0 kích thước"), an export of three sizes ticked out of table order whose files
// come out in table order and pass pngcheck at their Pillow sizes, "Đã tạo 3 tệp" surviving the safe-zone
// switch (which renders nothing again) but not another change, a failed save's toast, and the wide and
// narrow arrangements. Grabs go to the build's test output.
#include "app/src/screens/app_icon/app_icon_screen.h"

#include <gtest/gtest.h>

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/app_icon/app_icon_view.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/export_screen_fixture.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/zip_oracle.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace app_icon_screen_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

class AppIconScreenTest : public test::ExportScreenTest<AppIconScreen> {
 protected:
  void open(int width = 1366, int height = 1000) { ExportScreenTest::open(width, height); }
  IconTargetRow* row(int size) { return screen->sizes()->row(size); }
};

TEST_F(AppIconScreenTest, SizeCaptionsAndColoursFollowTheFit) {
  open();
  EXPECT_TRUE(screen->wide());
  EXPECT_EQ(screen->preview()->big()->width(), AppIconScreen::kWidePreview);
  EXPECT_EQ(row(48)->caption(), QStringLiteral("48 px · ×1 + lề 8"));
  EXPECT_EQ(row(72)->caption(), QStringLiteral("72 px · ×2 + lề 4"));
  EXPECT_EQ(row(96)->caption(), QStringLiteral("96 px · ×3"));
  EXPECT_TRUE(row(96)->showsCheck());
  EXPECT_EQ(row(167)->caption(), QStringLiteral("167 px · ×5 + lề 3/4"));
  for (int size : {48, 72, 144, 120, 180, 152, 167}) EXPECT_EQ(row(size)->captionColor(), QvColors::warning) << size;
  for (int size : {96, 192, 512, 1024}) EXPECT_EQ(row(size)->captionColor(), QvColors::success) << size;
  EXPECT_EQ(row(48)->semanticLabel(), QStringLiteral("Android mdpi"));
  EXPECT_EQ(screen->source()->swatch(true, 9)->semanticLabel(), QStringLiteral("Màu chính #3b5dc9"));
  EXPECT_TRUE(screen->source()->swatch(true, 9)->isSwatchSelected());
  EXPECT_EQ(screen->preview()->big()->accessibleName().isEmpty(), false);
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("app_icon_screen.png")));

  qvtest::click(screen->sizes()->fit()->segment(1));
  EXPECT_EQ(screen->state().fit, IconFit::fill);
  EXPECT_EQ(row(48)->caption(), QStringLiteral("48 px · ×1.50"));
  EXPECT_EQ(row(167)->caption(), QStringLiteral("167 px · ×5.22"));
  EXPECT_EQ(row(96)->caption(), QStringLiteral("96 px · ×3"));
  EXPECT_FALSE(row(96)->showsCheck());
  EXPECT_EQ(row(96)->captionColor(), QvColors::success);
  EXPECT_EQ(row(48)->captionColor(), QvColors::errorText);
  EXPECT_EQ(screen->sizes()->explanation()->text(),
            QStringLiteral("Co giãn đúng kích thước nhưng hệ số lẻ làm pixel to nhỏ không đều — màu đỏ là kích thước bị méo."));

  // No size ticked: nothing to export.
  for (const IconTarget& target : IconTarget::all()) qvtest::click(row(target.size));
  EXPECT_TRUE(screen->state().targets.empty());
  EXPECT_EQ(exportLabel(), QStringLiteral("Xuất 0 kích thước"));
  EXPECT_FALSE(screen->exportButton()->isTapEnabled());
}

TEST_F(AppIconScreenTest, ExportsTheTickedSizesInTableOrderAndKeepsTheCountThroughTheSafeZone) {
  open();
  for (const IconTarget& target : IconTarget::all()) qvtest::click(row(target.size));
  for (int size : {1024, 48, 96}) qvtest::click(row(size));  // App Store ticked first
  EXPECT_EQ(exportLabel(), QStringLiteral("Xuất 3 kích thước"));
  const QString path = root + QStringLiteral("/exports/knight_icons.zip");
  EXPECT_EQ(pressExport(), QStringLiteral("Đã tạo 3 kích thước → ") + path);
  EXPECT_EQ(exportLabel(), QStringLiteral("Đã tạo 3 tệp"));

  QStringList files;
  for (const QString& line : test::describeZip(path)) {
    const QStringList parts = line.split(u' ');
    files << (parts.size() == 4 ? parts[0] + u' ' + parts[2] + u' ' + parts[3] : parts[0]);
  }
  EXPECT_EQ(files, (QStringList{QStringLiteral("android/res/mipmap-mdpi/ic_launcher.png 48x48 ok"),
                                QStringLiteral("android/res/mipmap-mdpi/ic_launcher_foreground.png 108x108 ok"),
                                QStringLiteral("android/res/mipmap-mdpi/ic_launcher_background.png 108x108 ok"),
                                QStringLiteral("android/res/mipmap-xhdpi/ic_launcher.png 96x96 ok"),
                                QStringLiteral("android/res/mipmap-xhdpi/ic_launcher_foreground.png 216x216 ok"),
                                QStringLiteral("android/res/mipmap-xhdpi/ic_launcher_background.png 216x216 ok"),
                                QStringLiteral("ios/AppIcon.appiconset/Icon-1024.png 1024x1024 ok"),
                                QStringLiteral("android/res/mipmap-anydpi-v26/ic_launcher.xml"),
                                QStringLiteral("ios/AppIcon.appiconset/Contents.json")}));

  // The safe zone draws over the preview only: the count stays and nothing renders again.
  const int renders = screen->renders();
  qvtest::click(screen->source()->safeZone());
  EXPECT_TRUE(screen->state().safeZone);
  EXPECT_TRUE(screen->preview()->safeZone()->isVisible());
  EXPECT_EQ(screen->renders(), renders);
  EXPECT_EQ(exportLabel(), QStringLiteral("Đã tạo 3 tệp"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("app_icon_screen_safe_zone.png")));
  // Any other change brings the size count back.
  qvtest::click(screen->preview()->masks()->segment(0));
  EXPECT_EQ(screen->state().mask, IconMask::circle);
  EXPECT_EQ(screen->renders(), renders + 1);
  EXPECT_EQ(exportLabel(), QStringLiteral("Xuất 3 kích thước"));

  // A failed save: a failure toast, and the label as it was.
  sink->refuse = true;
  EXPECT_EQ(pressExport(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_EQ(exportLabel(), QStringLiteral("Xuất 3 kích thước"));
  EXPECT_TRUE(screen->exportButton()->isTapEnabled());
}

TEST_F(AppIconScreenTest, NarrowWindowsStackTheSourceOverTheSizes) {
  open(900, 900);
  EXPECT_FALSE(screen->wide());
  EXPECT_EQ(screen->preview()->big()->width(), AppIconScreen::kNarrowPreview);
  qvtest::click(shown(screen->source()->spriteTile(IconSprite::slime)));
  EXPECT_EQ(screen->state().sprite, IconSprite::slime);
  EXPECT_EQ(screen->preview()->big()->accessibleName(), QStringLiteral("Icon Slime, mặt nạ Squircle"));
  qvtest::click(shown(screen->source()->swatch(false, 0)));
  EXPECT_EQ(screen->state().secondary, 'k');
  EXPECT_TRUE(screen->source()->swatch(false, 0)->isSwatchSelected());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("app_icon_screen_narrow.png")));
  test::sendKey(&window, Qt::Key_Escape);
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kGallery)});
  // A wider window moves the source column beside the preview, which grows.
  window.resize(1366, 1000);
  test::drainEvents();
  EXPECT_TRUE(screen->wide());
  EXPECT_EQ(screen->preview()->big()->width(), AppIconScreen::kWidePreview);
  EXPECT_TRUE(screen->source()->isVisibleTo(screen));
}

}  // namespace app_icon_screen_test
}  // namespace quorvel
