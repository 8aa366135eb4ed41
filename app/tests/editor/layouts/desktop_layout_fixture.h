#pragma once
// The desktop layout in a shown 1600 x 1000 window, built by the layout view under an editor scope whose
// run records the commands it is given, with actions that record the routes and home trips. The canvas
// stack is a real pixel canvas over a 32 x 32 document of three layers "A", "B", "C" (C on top), so pen
// and mouse input reach the editor as in the application. Settings live in a temporary documents folder;
// the clock stands at 09:05.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/desktop_layout.h"
#include "app/src/editor/common/editor_actions.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/fake_editor_clock.h"
#include "app/tests/support/storage_fixture.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

class DesktopLayoutTest : public StorageTest {
 protected:
  static constexpr int kSide = 32;

  void SetUp() override { build(); }
  void TearDown() override {
    window.reset();
    images.reset();
    controller.reset();
    drainEvents();
  }

  // Builds everything afresh; with a saver the controller edits a project, without it a demo.
  void build(std::optional<EditorController::Saver> projectSaver = std::nullopt) {
    window.reset();
    images.reset();
    controller.reset();
    providers = std::make_unique<ProviderContainer>(overrides());
    DocumentOptions options;
    options.layerNames = std::vector<std::string>{"A", "B", "C"};
    controller = std::make_unique<EditorController>(smallDocument(kSide, kSide, options), 0, QStringLiteral("hiep_si"),
                                                    projectSaver.value_or(EditorController::Saver{}), clock);
    view = std::make_unique<CanvasView>();
    view->width = kSide;
    view->height = kSide;
    images = std::make_unique<EditorImages>(std::make_shared<ControllerImageSource>(*controller));

    window = std::make_unique<FillBox>();
    auto* host = new FillBox;
    scope = new EditorScope({controller.get(), view.get(), images.get(),
                             ScopeAction<EditorCommand>(std::function<void(EditorCommand)>(
                                 [this](EditorCommand command) { commands.push_back(command); })),
                             ScopeAction<const QString&>(std::function<void(const QString&)>(
                                 [this](const QString& route) { routes.push_back(route); }))},
                            host, window.get());
    canvas = new PixelCanvas(*controller, *view, *images, CanvasInputSettings(), clock,
                             [this](const PenSample& sample) { samples.set(sample); });
    layoutView = new EditorLayoutView(canvas, actions(), [] { return EditorLayout::desktop; }, host);
    window->resize(1600, 1000);
    ASSERT_TRUE(qvtest::showWindow(window.get()));
    drainEvents();
  }

  EditorActions actions() {
    EditorActions a;
    a.homeScreenId = QStringLiteral("Gallery");
    a.onHome = [this] { homes += 1; };
    a.go = [this](const QString& route) { routes.push_back(route); };
    a.toggleOffsetCursor = [] {};
    a.penSample = &samples;
    a.providers = providers.get();
    return a;
  }

  std::vector<ProviderOverride> overrides() {
    std::vector<ProviderOverride> list = storeOverrides(root);
    list.push_back(clockProvider.overrideWithValue([] {
      return QDateTime(QDate(2026, 3, 14), QTime(9, 5, 41));
    }));
    return list;
  }

  DesktopLayout* layout() const { return dynamic_cast<DesktopLayout*>(layoutView->layoutWidget()); }
  SettingsNotifier& settings() { return providers->read(settingsProvider); }
  template <class T = QWidget>
  T* find(const QString& key) const {
    return qvtest::findByKey<T>(window.get(), key);
  }

  std::shared_ptr<FakeEditorClock> clock = std::make_shared<FakeEditorClock>();
  std::unique_ptr<ProviderContainer> providers;
  std::unique_ptr<EditorController> controller;
  std::unique_ptr<CanvasView> view;
  std::unique_ptr<EditorImages> images;
  PenSampleNotifier samples;
  std::unique_ptr<FillBox> window;
  EditorScope* scope = nullptr;
  EditorLayoutView* layoutView = nullptr;
  PixelCanvas* canvas = nullptr;

  std::vector<EditorCommand> commands;
  std::vector<QString> routes;
  int homes = 0;
};

}  // namespace quorvel::test
