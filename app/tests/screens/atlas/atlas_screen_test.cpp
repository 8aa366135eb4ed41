// The atlas packer screen driven by real clicks: the default captions and figures, every source off (the
// empty state with a disabled export), a Defold export at scale 1 whose toast and button count every
// entry (frame images included) read back by Python, a failed save that shows the failure toast and
// leaves the labels, the outline switch keeping the last export, and back by Escape. Grabs go to the
// build's test output.
#include "app/src/screens/atlas/atlas_screen.h"

#include <gtest/gtest.h>

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/asset_tools/asset_tool_blocks.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/atlas/atlas_view.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/export_screen_fixture.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/zip_oracle.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace atlas_screen_test {

// Checks that the atlas screen's widgets and its state agree after real input. Each test calls
// open() first, since that is what gives it a screen to work on, then clicks options and compares
// captions, figures and file lines with screen->state(). Page counts are read from the packed
// layout, so the tests tie the texts to the packing without fixing how many pages it needs. Steps
// within a test build on one another: a switch flipped for one check stays flipped until it is
// clicked again.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

class AtlasScreenTest : public test::ExportScreenTest<AtlasScreen> {
 protected:
  // Hides the base fixture's open() to supply a default size that gives the wide arrangement; the
  // narrow test passes its own.
  void open(int width = 1366, int height = 900) { ExportScreenTest::open(width, height); }
  QString subtitle() { return screen->frame()->topBar()->state().subtitle.value_or(QString()); }
  // The index is a position, not a value: 3 picks Defold among the formats and 2 picks 1024 px
  // among the sizes. The scale chips differ, being looked up by the scale itself.
  void tapSegment(QvSegmented* segments, int index) { qvtest::click(shown(segments->segment(index))); }
};

TEST_F(AtlasScreenTest, ShowsTheDefaultPackingAndTheEmptyStateWithEverySourceOff) {
  open();
  EXPECT_EQ(screen->frame()->arrangementShown(), AssetToolLayout::Arrangement::wide);
  EXPECT_TRUE(screen->work()->bounded());
  const int pages = static_cast<int>(screen->state().layout.pages.size());
  EXPECT_EQ(subtitle(), QStringLiteral("29 khung · ") + QString::number(pages) + QStringLiteral(" trang · 256 px tối đa"));
  EXPECT_EQ(screen->spriteList()->row(QStringLiteral("knight"))->state().caption, QStringLiteral("4 × 16×16 → cắt 14×16"));
  EXPECT_EQ(screen->spriteList()->row(QStringLiteral("font"))->state().caption, QStringLiteral("1 × 96×56 · giữ nguyên"));
  EXPECT_EQ(screen->spriteList()->title()->trailing()->text(), QStringLiteral("29 khung"));
  EXPECT_EQ(screen->work()->chipCount(), pages);
  // Comparing with a filled optional also fails when the chip reports no toggle state at all, not
  // just when it is off.
  EXPECT_EQ(screen->work()->chip(0)->toggled(), std::optional<bool>(true));
  EXPECT_GE(screen->work()->preview()->scale(), 1.0);
  EXPECT_EQ(screen->work()->figuresPerLine(), 4);
  EXPECT_EQ(exportLabel(), QStringLiteral("Đóng gói & xuất"));
  EXPECT_TRUE(screen->exportButton()->isTapEnabled());
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("atlas_screen.png")));

  // Trim off: the trimmable sources lose their suffix.
  qvtest::click(screen->options()->trim());
  EXPECT_EQ(screen->spriteList()->row(QStringLiteral("knight"))->state().caption, QStringLiteral("4 × 16×16"));
  // Switches trimming back on, so the steps below run with the default options again.
  qvtest::click(screen->options()->trim());

  // One click flips a row, so this empties the set only because every source starts enabled.
  for (const AtlasSource& source : AtlasSamples::all()) {
    qvtest::click(screen->spriteList()->row(QString::fromStdString(source.id)));
  }
  EXPECT_TRUE(screen->state().enabled.empty());
  EXPECT_EQ(screen->spriteList()->row(QStringLiteral("slime"))->toggled(), std::optional<bool>(false));
  EXPECT_EQ(subtitle(), QStringLiteral("0 khung · 0 trang · 256 px tối đa"));
  // With nothing packed, the first figure has no value and shows a dash, while the other three
  // read as zeros.
  EXPECT_EQ(screen->work()->figure(0), QStringLiteral("—"));
  EXPECT_EQ(screen->work()->figure(1), QStringLiteral("0"));
  EXPECT_EQ(screen->work()->figure(2), QStringLiteral("0.00 MB"));
  EXPECT_EQ(screen->work()->figure(3), QStringLiteral("0 / màn"));
  EXPECT_EQ(screen->work()->chipCount(), 0);
  EXPECT_EQ(screen->work()->note()->text(), QStringLiteral("chưa có sprite"));
  EXPECT_EQ(screen->work()->preview()->scale(), 0.0);
  EXPECT_FALSE(screen->exportButton()->isTapEnabled());
  // The whole list is compared, so a page image still listed after the last source went off would
  // fail here.
  EXPECT_EQ(screen->options()->files()->lines(), QStringList{QStringLiteral("atlas.tres  · 0 khung")});
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("atlas_screen_empty.png")));
  qvtest::click(screen->exportButton());
  // Lets queued work run first; otherwise the two checks below could pass merely because an export
  // had not got going yet.
  test::drainEvents();
  EXPECT_TRUE(toast().isEmpty());
  EXPECT_TRUE(filesIn(QStringLiteral("exports")).isEmpty());
}

TEST_F(AtlasScreenTest, ExportCountsEveryEntryAndAFailedSaveLeavesTheLabels) {
  open();
  tapSegment(screen->options()->format()->segments(), 3);  // Defold
  EXPECT_EQ(screen->state().format, AtlasFormat::defold);
  // Scales 1 and 2 both start selected, so one tap on 2 leaves {1}. With a single scale the
  // archive holds one set of files, which the entry count below relies on.
  qvtest::click(screen->options()->scaleChip(2));
  EXPECT_EQ(screen->state().scales, (std::set<int>{1}));
  EXPECT_EQ(screen->options()->files()->lines().last(), QStringLiteral("atlas.atlas  · 29 khung"));

  const int pages = static_cast<int>(screen->state().layout.pages.size());
  // For example, a layout of one page gives 1 + 1 + 29 = 31 entries.
  const int entries = pages + 1 + 29;  // the pages, atlas.atlas and every frame's image
  const QString path = root + QStringLiteral("/exports/atlas_defold.zip");
  EXPECT_EQ(pressExport(), QStringLiteral("Đã đóng gói ") + QString::number(entries) + QStringLiteral(" tệp → ") + path);
  EXPECT_EQ(exportLabel(), QStringLiteral("Đã tạo ") + QString::number(entries) + QStringLiteral(" tệp ✓"));
  const QStringList read = test::describeZip(path);
  // Must stop the test on a mismatch: the loop and the fixed positions below index into this list.
  ASSERT_EQ(read.size(), entries) << read.join(u'\n').toStdString();
  for (int i = 0; i < entries; ++i) {
    // Each line starts with the entry's name, so "atlas.atlas deflated" yields "atlas.atlas".
    // Comparing by index also requires the state to list the files in archive order.
    EXPECT_EQ(read[i].section(u' ', 0, 0), screen->state().exported->at(i));
    if (read[i].contains(QStringLiteral(".png"))) {
      EXPECT_TRUE(read[i].endsWith(QStringLiteral(" ok"))) << read[i].toStdString();
    }
  }
  // The pages fill positions 0 to pages - 1, which puts the description file at pages, the first
  // frame right after it and the last frame at entries - 1.
  EXPECT_EQ(read[pages], QStringLiteral("atlas.atlas deflated"));
  // The frame image keeps the full 16×16, although the knight's default caption shows it cut to
  // 14×16 for packing.
  EXPECT_EQ(read[pages + 1], QStringLiteral("frames/knight_idle_0.png stored 16x16 ok"));
  EXPECT_EQ(read.last(), QStringLiteral("frames/ui_font.png stored 96x56 ok"));

  // The outline switch only changes the preview: the last export stays.
  qvtest::click(screen->options()->outlines());
  EXPECT_FALSE(screen->state().showOutlines);
  EXPECT_EQ(exportLabel(), QStringLiteral("Đã tạo ") + QString::number(entries) + QStringLiteral(" tệp ✓"));

  // Stays set for the rest of the test, so any later check that needs a successful save has to
  // clear it first.
  sink->refuse = true;
  EXPECT_EQ(pressExport(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_EQ(exportLabel(), QStringLiteral("Đã tạo ") + QString::number(entries) + QStringLiteral(" tệp ✓"));
  // The earlier result survives the failure, which is why the label still shows its count; the
  // button stays enabled so the user can try again.
  EXPECT_TRUE(screen->state().exported.has_value());
  EXPECT_TRUE(screen->exportButton()->isTapEnabled());

  // Tapping the only scale keeps it but clears the last export.
  qvtest::click(screen->options()->scaleChip(1));
  EXPECT_EQ(screen->state().scales, (std::set<int>{1}));
  EXPECT_EQ(exportLabel(), QStringLiteral("Đóng gói & xuất"));
}

TEST_F(AtlasScreenTest, NarrowWindowsGiveThePreviewItsOwnHeightAndEscapeGoesBack) {
  open(900, 800);
  EXPECT_EQ(screen->frame()->arrangementShown(), AssetToolLayout::Arrangement::narrow);
  // Unbounded means the preview cannot take its height from the window, so it falls back to the
  // constant checked next.
  EXPECT_FALSE(screen->work()->bounded());
  EXPECT_EQ(screen->work()->previewBox()->height(), AtlasWork::kUnboundedPreviewHeight);
  // Option changes go back to the first page and keep the narrow arrangement.
  tapSegment(screen->options()->maxSize()->segments(), 2);
  EXPECT_EQ(screen->state().options.maxSize, 1024);
  EXPECT_EQ(screen->state().page, 0);
  // At 1024 px all 29 frames fit on one page, so this count can be written out, unlike the one for
  // the default size.
  EXPECT_EQ(subtitle(), QStringLiteral("29 khung · 1 trang · 1024 px tối đa"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("atlas_screen_narrow.png")));
  test::sendKey(&window, Qt::Key_Escape);
  // Compares the full list of visited locations, so a second navigation from the same key press
  // would fail too.
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kExport)});
}

}  // namespace atlas_screen_test
}  // namespace quorvel
