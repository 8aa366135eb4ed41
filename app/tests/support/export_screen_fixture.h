#pragma once
// A tool screen with an export button, shown in a window with a notice host over a temporary documents
// folder: its exports go through a sink that writes there until told to refuse (a full disk), its
// navigation to a recording router. Screen needs a (ProviderContainer&) constructor, exportButton() and
// exportBusy().

#include <memory>
#include <stdexcept>

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

// Writes into the documents folder until refuse is set.
class SwitchableSink : public ExportSink {
 public:
  explicit SwitchableSink(const QString& root) : files_(root) {}
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray bytes) override {
    if (refuse) return failedFuture<QString>(noSpaceLeft());
    return files_.save(name, std::move(bytes));
  }
  bool refuse = false;

 private:
  LocalExportSink files_;
};

template <class Screen>
class ExportScreenTest : public StorageTest {
 protected:
  void open(int width, int height) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(sink)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new Screen(*container);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(width, height);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(activateWindow(&window));
    drainEvents();
  }
  // The notice shown now, or "".
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  // Clicks the export button and waits for the export's notice.
  QString pressExport() {
    if (ToastHost* host = ToastHost::of(screen)) host->dismiss();
    qvtest::click(screen->exportButton());
    waitUntil([&] { return !screen->exportBusy() && !toast().isEmpty(); });
    return toast();
  }
  QString exportLabel() { return screen->exportButton()->label(); }
  // The widget scrolled into view in every scroll area around it, so that a click at its place lands
  // on it (narrow windows stack the panels in one scroll).
  template <class W>
  W* shown(W* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
      if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget, 0, 0);
    }
    drainEvents();
    return widget;
  }

  std::shared_ptr<SwitchableSink> sink = std::make_shared<SwitchableSink>(root);
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  Screen* screen = nullptr;
};

}  // namespace quorvel::test
