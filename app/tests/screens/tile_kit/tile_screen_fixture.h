#pragma once
// A tile editor built on TileFrame, shown in a window with a notice host over a temporary documents
// folder: its exports go through a sink that writes there (or one a test puts in its place before
// open), its navigation to a recording router. The container, and with it the editor's run-long map,
// lasts for the whole test, so a test may leave and open the screen again. Screen needs frame() and
// mapView(); the test's fixture says how its screen is made.

#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_kit/tile_frame.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::tile_screen_fixture {

// Where a screenshot goes: the test build's output folder.
inline QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// The vertical middle of what is drawn over a box's own fill inside rect of an image (text, an icon):
// the rows holding pixels far from the fill, the commonest colour inside. Returns none when nothing
// stands out. The rect's outer 2 px (border and corners) are left out.
inline std::optional<double> inkMiddle(const QImage& image, const QRect& rect) {
  const QRect ink = test::inkIn(image, rect.adjusted(2, 2, -2, -2));
  if (ink.isEmpty()) return std::nullopt;
  return (ink.top() + ink.bottom()) / 2.0;
}

using test::FailingSink;

template <class Screen>
class TileScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  Screen* screen = nullptr;

  // The screen, made over the container.
  virtual Screen* makeScreen(ProviderContainer& providers) = 0;

  void open() {
    if (!container) {
      container = std::make_unique<ProviderContainer>(
          std::vector<ProviderOverride>{exportSinkProvider.overrideWithValue(sink),
                                        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    }
    if (!window.layout()) {
      auto* layout = new QVBoxLayout(&window);
      layout->setContentsMargins(0, 0, 0, 0);
      ToastHost::install(&window);
    }
    screen = makeScreen(*container);
    window.layout()->addWidget(screen);
    window.resize(1366, 1024);
    ASSERT_TRUE(qvtest::showWindow(&window));
    QCoreApplication::processEvents();
  }
  void leave() {
    delete screen;
    screen = nullptr;
  }
  PixelMapView* view() { return screen->mapView(); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  QWidget* byKey(const QString& key) { return qvtest::findByKey<QWidget>(screen, key); }
  // Exports by the frame's button and waits for the toast that ends it.
  void exportAndWait() {
    if (ToastHost* host = ToastHost::of(screen)) host->dismiss();
    qvtest::click(screen->frame()->exportButton());
    ASSERT_TRUE(test::waitUntil([&] { return !toast().isEmpty(); })) << "no toast after the export";
  }
};

}  // namespace quorvel::tile_screen_fixture
