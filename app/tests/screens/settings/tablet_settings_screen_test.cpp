// The tablet settings page over the settings file of a temporary documents folder: a drag on the curve
// saving its gamma into settings.json and renewing the editor's pen settings, presets and the threshold,
// the pen buttons, a failed save putting the stored settings back, the test pad under real mouse and pen
// events (marks, hover that repaints nothing, the eraser end, "Xoá"), and the arrangement either side of
// 1000 px. A screenshot goes to the build folder.
#include "app/src/screens/settings/tablet_settings_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/sync/fake_sync_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_choice/compact_select.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tablet_settings_screen_test {

using namespace Qt::StringLiterals;
using test::await;
using test::drainEvents;
using test::waitUntil;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// Pen settings whose saves fail while fail is set.
class FailingPenStore : public MemoryPenSettingsStore {
 public:
  Future<void> save(const PenSettings& settings) override {
    if (fail) return failedFuture<void>(std::make_exception_ptr(std::runtime_error("disk full")));
    return MemoryPenSettingsStore::save(settings);
  }
  bool fail = false;
};

class TabletSettingsScreenTest : public test::StorageTest {
 protected:
  void build(std::vector<ProviderOverride> more = {}) {
    std::vector<ProviderOverride> overrides = storeOverrides(root);
    overrides.push_back(routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)));
    overrides.insert(overrides.end(), more.begin(), more.end());
    container = std::make_unique<ProviderContainer>(std::move(overrides));
  }
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  TabletSettingsScreen* open(QSize size = {1440, 900}) {
    if (!container) build();
    screen = new TabletSettingsScreen(*container);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    EXPECT_TRUE(waitUntil([this] { return screen->tablets().size() == 4; }));
    drainEvents();
    return screen;
  }
  TabletSettingsView* view() const { return screen->view(); }
  // The point of the pad at normalised (x, y).
  QPoint padAt(double x, double y) const {
    return QPoint(static_cast<int>(x * view()->pad()->width()), static_cast<int>(y * view()->pad()->height()));
  }
  int marked() const {
    int count = 0;
    for (auto level : screen->pad().levels()) count += level != 0;
    return count;
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  TabletSettingsScreen* screen = nullptr;
};

TEST_F(TabletSettingsScreenTest, DraggingTheCurveSavesItsGammaAndRenewsTheEditorsPenSettings) {
  open();
  EXPECT_EQ(screen->settings().gamma(), 1.0);
  EXPECT_EQ(view()->presets()->value(), QVariant::fromValue(static_cast<int>(PressurePreset::linear)));
  auto& provided = container->read(penSettingsProvider);
  ASSERT_TRUE(waitUntil([&] { return provided.state().isData(); }));

  // The centre of the plot: u = 0.46 / 0.96, gamma ln 0.5 / ln u = 0.94.
  PressureCurvePlot* plot = view()->plot();
  qvtest::press(plot, QPoint(90, 90));
  qvtest::release(plot, QPoint(90, 90));
  EXPECT_EQ(screen->settings().gamma(), 0.94);
  EXPECT_FALSE(view()->presets()->value().isValid()) << "no preset lies within 0.01 of 0.94";
  EXPECT_EQ(view()->plot()->accessibleName(), u"Đường cong áp lực hiện tại, γ 0.94"_s);
  ASSERT_TRUE(waitUntil([&] { return readFile(u"settings.json"_s).contains(R"("gamma":"0.94")"); }))
      << readFile(u"settings.json"_s).toStdString();
  ASSERT_TRUE(waitUntil([&] { return provided.current() && provided.current()->gamma() == 0.94; }));

  // A drag near either end of the curve tells no gamma; one further along the plot does.
  qvtest::press(plot, QPoint(2, 90));
  qvtest::moveMouse(plot, QPoint(179, 20));
  EXPECT_EQ(screen->settings().gamma(), 0.94);
  qvtest::moveMouse(plot, QPoint(94, 135));
  qvtest::release(plot, QPoint(94, 135));
  EXPECT_GT(screen->settings().gamma(), 1.5);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"tablet_settings_1440.png"_s)));
}

TEST_F(TabletSettingsScreenTest, PresetsThresholdTabletAndPenButtonsReachTheFile) {
  open();
  qvtest::click(view()->presets()->segment(static_cast<int>(PressurePreset::firm)));
  EXPECT_EQ(screen->settings().gamma(), 1.8);
  EXPECT_EQ(view()->presets()->value(), QVariant::fromValue(static_cast<int>(PressurePreset::firm)));
  screen->setGamma(1.81);
  EXPECT_FALSE(view()->presets()->value().isValid()) << "one slider step off the preset";

  // A 30 % threshold: every raw pressure up to 0.3 reads 0.000 after the curve.
  screen->update([](const PenSettings& s) { return s.copyWith({.thresholdPercent = 30}); });
  PointerEvent pen;
  pen.type = PointerEventType::hover;
  pen.kind = PointerDeviceKind::stylus;
  pen.pressure = 0.3;
  pen.pressureMin = 0;
  pen.pressureMax = 1;
  screen->penEvent(pen, 0.5, 0.5);
  EXPECT_EQ(view()->statText(u"stat-raw"_s), u"0.300"_s);
  EXPECT_EQ(view()->statText(u"stat-mapped"_s), u"0.000"_s);
  EXPECT_EQ(view()->statText(u"stat-pointer"_s), u"pen"_s);

  qvtest::click(qvtest::findByKey(screen, u"tablet-2"_s));
  EXPECT_EQ(screen->settings().deviceIndex(), 2);
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(screen, u"tablet-2"_s)->selected().value_or(false));
  EXPECT_FALSE(qvtest::findByKey<QvTapArea>(screen, u"tablet-0"_s)->selected().value_or(true));
  auto* eraser = qvtest::findByKey<CompactSelect>(screen, u"pen-eraser"_s);
  ASSERT_TRUE(eraser);
  EXPECT_EQ(eraser->shownLabel(), u"Tẩy"_s);
  eraser->openMenu();
  auto* menu = screen->window()->findChild<QvOverflowMenu*>();
  ASSERT_TRUE(menu);
  qvtest::click(qvtest::findByKey(menu, u"menu-0"_s));
  EXPECT_EQ(screen->settings().eraserEnd(), u"Hút màu"_s);
  EXPECT_EQ(eraser->shownLabel(), u"Hút màu"_s);
  ASSERT_TRUE(waitUntil([&] {
    const QByteArray file = readFile(u"settings.json"_s);
    return file.contains(R"("thresholdPercent":30)") && file.contains(R"("deviceIndex":2)") &&
           file.contains(R"("eraserEnd":"Hút màu")") && file.contains(R"("gamma":"1.81")");
  })) << readFile(u"settings.json"_s).toStdString();
  // Driver and monitor stay on the page and start over on the next visit.
  screen->setDriver(u"Tự động"_s);
  EXPECT_FALSE(readFile(u"settings.json"_s).contains("Tự động"));
}

TEST_F(TabletSettingsScreenTest, AFailedSavePutsTheStoredSettingsBackWithANotice) {
  auto store = std::make_shared<FailingPenStore>();
  build({syncRepositoryProvider.overrideWithValue(std::static_pointer_cast<SyncRepository>(std::make_shared<FakeSyncRepository>(store)))});
  open();
  qvtest::click(view()->presets()->segment(static_cast<int>(PressurePreset::soft)));
  EXPECT_EQ(screen->settings().gamma(), 0.6);
  store->fail = true;
  qvtest::click(view()->presets()->segment(static_cast<int>(PressurePreset::firm)));
  EXPECT_EQ(screen->settings().gamma(), 1.8) << "shown at once";
  ASSERT_TRUE(waitUntil([&] { return screen->settings().gamma() == 0.6; }));
  EXPECT_EQ(view()->presets()->value(), QVariant::fromValue(static_cast<int>(PressurePreset::soft)));
  EXPECT_TRUE(screen->shell()->notice()->isVisible());
  EXPECT_TRUE(screen->shell()->notice()->text().startsWith(u"Không lưu được cài đặt bút"_s))
      << screen->shell()->notice()->text().toStdString();
}

TEST_F(TabletSettingsScreenTest, TheTestPadMarksOnlyWhilePressedAndRepaintsOnlyForMarks) {
  open();
  PenPadView* pad = view()->pad();
  EXPECT_EQ(pad->size(), QSize(400, 260)) << "10 px cells in the 440 px card";
  EXPECT_EQ(view()->statText(u"stat-pointer"_s), u"—"_s);
  drainEvents();
  const int paintsAtRest = pad->paintCount();

  // Hovering updates the readouts but marks and repaints nothing.
  qvtest::moveMouse(pad, padAt(0.3, 0.3));
  qvtest::moveMouse(pad, padAt(0.6, 0.4));
  drainEvents();
  EXPECT_EQ(view()->statText(u"stat-pointer"_s), u"mouse"_s);
  EXPECT_EQ(view()->statText(u"stat-raw"_s), u"0.500"_s);
  EXPECT_EQ(view()->statText(u"stat-mapped"_s), u"0.479"_s);
  EXPECT_EQ(marked(), 0);
  EXPECT_EQ(screen->tick(), 0);
  EXPECT_EQ(pad->paintCount(), paintsAtRest);

  // A mouse drag along row 5 from column 2 to 12: level 3 (0.479 x 7 rounded) in every cell crossed.
  const double y = 5.5 / PenPad::kRows;
  qvtest::press(pad, padAt(2.5 / PenPad::kColumns, y));
  qvtest::moveMouse(pad, padAt(12.5 / PenPad::kColumns, y));
  qvtest::release(pad, padAt(12.5 / PenPad::kColumns, y));
  drainEvents();
  for (int column = 2; column <= 12; ++column) EXPECT_EQ(screen->pad().level(column, 5), 3) << column;
  EXPECT_EQ(marked(), 11);
  EXPECT_GT(pad->paintCount(), paintsAtRest);
  EXPECT_EQ(PenPadView::levelColor(3), qvtest::pixelAt(pad, padAt(7.5 / PenPad::kColumns, y)));
  const int paintsAfterStroke = pad->paintCount();
  qvtest::moveMouse(pad, padAt(0.9, 0.9));
  drainEvents();
  EXPECT_EQ(pad->paintCount(), paintsAfterStroke) << "released: the hover marks nothing";
  EXPECT_EQ(marked(), 11);

  // The pen's eraser end clears the cells it crosses.
  qvtest::TabletSample eraser;
  eraser.eraser = true;
  eraser.pressure = 0.8;
  eraser.pos = padAt(4.5 / PenPad::kColumns, y);
  ASSERT_TRUE(qvtest::sendTablet(pad, QEvent::TabletPress, eraser));
  eraser.pos = padAt(8.5 / PenPad::kColumns, y);
  qvtest::sendTablet(pad, QEvent::TabletMove, eraser);
  EXPECT_EQ(view()->statText(u"stat-pointer"_s), u"eraser"_s);
  eraser.buttons = Qt::NoButton;
  eraser.pressure = 0;
  qvtest::sendTablet(pad, QEvent::TabletRelease, eraser);
  drainEvents();
  for (int column = 4; column <= 8; ++column) EXPECT_EQ(screen->pad().level(column, 5), 0) << column;
  EXPECT_EQ(screen->pad().level(3, 5), 3);
  EXPECT_EQ(marked(), 6);

  // "Xoá" empties the pad.
  qvtest::click(qvtest::findByKey(screen, u"pen-clear"_s));
  drainEvents();
  EXPECT_EQ(marked(), 0);
  EXPECT_EQ(qvtest::pixelAt(pad, padAt(2.5 / PenPad::kColumns, y)), PenPadView::levelColor(0));
}

TEST_F(TabletSettingsScreenTest, ThePadStandsBesideTheCardsFromAContentWidthOf1000) {
  // The frame's sidebar and insets take 220 + 56.
  open({1276, 900});
  ASSERT_EQ(screen->shell()->contentWidth(), 1000);
  EXPECT_EQ(view()->padCard()->width(), 440);
  EXPECT_EQ(view()->curveCard()->width(), view()->width() - 458);
  EXPECT_EQ(view()->padCard()->y(), view()->curveCard()->y());
  // 999: the top bar replaces the sidebar, so the content is given as the page's own width.
  view()->setContentWidth(999);
  view()->setFixedWidth(999);
  drainEvents();
  EXPECT_GT(view()->padCard()->y(), view()->curveCard()->y());
  EXPECT_EQ(view()->curveCard()->width(), view()->width());
  view()->setMinimumWidth(0);
  view()->setMaximumWidth(QWIDGETSIZE_MAX);
  const std::vector<QvTapArea*>& cards = view()->tabletCards();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[3]->y(), cards[0]->y()) << "four tablets a row from 900";
  screen->resize(800, 900);
  drainEvents();
  EXPECT_EQ(cards[1]->y(), cards[0]->y()) << "two tablets a row below 900, beside the scroll bar too";
  EXPECT_GT(cards[2]->y(), cards[0]->y());
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"tablet_settings_800.png"_s)));
}

// At each desktop size the mapping card's segments show their labels whole and the labels beside the
// selects ("Màn hình" and the pen buttons') stay on one line: the cards stack where half a column is too
// narrow for their rows.
TEST_F(TabletSettingsScreenTest, TheButtonAndMappingRowsShowWholeAtDesktopSizes) {
  const QStringList labels = {u"Màn hình"_s, u"Nút bên trên"_s, u"Nút bên dưới"_s, u"Đầu tẩy"_s};
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    delete screen;
    open(size);
    auto* mapping = qvtest::findByKey<QvSegmented>(screen, u"pen-mapping"_s);
    ASSERT_NE(mapping, nullptr);
    EXPECT_GE(mapping->width(), mapping->wholeLabelsWidth()) << "a mapping label is cut";
    int found = 0;
    for (QvStyledText* text : screen->findChildren<QvStyledText*>()) {
      if (!labels.contains(text->text())) continue;
      ++found;
      EXPECT_EQ(text->heightForWidth(text->width()), text->sizeHint().height()) << text->text().toStdString() << " wraps";
    }
    EXPECT_EQ(found, labels.size());
    EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"tablet_settings_%1.png"_s.arg(test::sizeName(size)))));
  }
}

}  // namespace tablet_settings_screen_test
}  // namespace quorvel
