/*
 * Runs one editor page: finds a controller for the route, builds the widgets that show it and
 * takes them down when it is let go. setup either attaches a controller or schedules a move to the
 * loading screen; detach brings the page back to its empty state, from which setup can run again.
 * Commands from shortcuts, the scope and the iPad menu meet in run, which passes them to
 * CommandTable with this screen as the target. Settings, window and controller changes arrive as
 * signals and are brought into the widgets by the sync methods.
 */
#include "app/src/editor/screen/editor_screen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/canvas/pen_rules.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/canvas/s_pen_options.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/commands/menu_hold.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/layouts/feature_sheet_opener.h"
#include "app/src/editor/rings/ring_menus.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/editor_canvas_settings.h"
#include "app/src/editor/screen/editor_overlay_stack.h"
#include "app/src/editor/screen/hidden_ui.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/platform/ipad_platform.h"
#include "app/src/platform/mac_tablet.h"
#include "app/src/platform/target_platform.h"
#include "app/src/platform/window_layout_source.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/route_state.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"

namespace quorvel {

namespace {

// The stored pen settings, or the defaults while they load or when they cannot be read.
PenSettings penSettingsOf(ProviderContainer& container) {
  const PenSettings* stored = container.read(penSettingsProvider).current();
  return stored ? *stored : PenSettings::defaults();
}

// The Qt text widgets share no base class that has isReadOnly, so each kind is tried by cast. A
// null widget fails every cast and gives false.
bool isEditableText(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
  return false;
}

// The surface that holds the layout, on the editor background.
class EditorBody final : public FillBox {
 public:
  explicit EditorBody(QWidget* parent = nullptr) : FillBox(parent) {
    setObjectName(QStringLiteral("editor-body"));
    // Qt fills the background with the palette's Window colour only when this flag is set, so the
    // flag and the palette change below belong together.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QvColors::background));
    setPalette(palette);
  }
};

}  // namespace

EditorScreen::EditorScreen(ProviderContainer& container, const EditorRoute& editorRoute, std::optional<QString> id,
                           QWidget* parent)
    : QWidget(parent),
      container_(container),
      editorRoute_(editorRoute),
      route_{std::move(id), editorRoute.forced},
      view_(std::make_unique<CanvasView>()) {
  setObjectName(QStringLiteral("editor-screen"));
  // Both callbacks read stack_ when they are called, so this one object serves the stacks of
  // successive controllers; while none exists, a ring is simply not placed.
  rings_ = new RingMenus([this] { return static_cast<QWidget*>(stack_); },
                         [this](QWidget* ring) {
                           if (stack_) stack_->setRing(ring);
                         },
                         this);
  isDesktop_ = desktopShellActiveOn(currentTargetPlatform());
  session_ = container_.read(editorSessionProvider);
  sPen_ = container_.read(sPenOptionsProvider);

  const auto notice = &EditorScreen::showNotice;
  mediaQuery_ = QvMediaQuery::attach(this);
  windowLayout_ = new CoarseWindowLayout(container_, this);
  connect(windowLayout_, &CoarseWindowLayout::changed, this, guarded(this, notice, [this] {
            syncMediaQuery();
            syncSettings();
          }));
  connect(&container_.read(settingsProvider), &NotifierBase::changed, this,
          guarded(this, notice, [this] { syncSettings(); }));
  connect(&container_.read(penSettingsProvider), &NotifierBase::changed, this,
          guarded(this, notice, [this] { syncSettings(); }));
  connect(sPen_.get(), &SPenOptions::changed, this, guarded(this, notice, [this] { syncSettings(); }));
  // Another route or a tool screen that takes the session over lets this editor's controller go: the
  // widgets showing it go first.
  connect(session_.get(), &EditorSession::changed, this, guarded(this, notice, [this] {
            if (controller_ && session_->controller() != controller_) detach();
          }));
  connect(qApp, &QApplication::focusChanged, this,
          guarded(this, notice, [this](QWidget*, QWidget* now) { onFocusChanged(now); }));
  // Must exist before setup, because buildEditor calls sync on it without a null check.
  menuHold_ = std::make_unique<MenuHold>(*this, *this, container_.read(menuEditorProvider),
                                         [this] { return controller_ && shortcuts_; });
  // Installed on the application, so a key press is seen before the focused widget gets it;
  // onAirAction then sorts out the keys that concern this editor.
  qApp->installEventFilter(this);
  ipadSubscription_ = container_.read(ipadPlatformProvider)->events().listen(
      guarded(this, notice, [this](const IpadEvent& event) { onIpad(event); }));
  // Goes before setup, which resolves the layout from these metrics while it builds the editor.
  syncMediaQuery();

  // Tool screens come back to this route.
  session_->setEditorRoute(editorRoute_.screenId);
  setup();
}

EditorScreen::~EditorScreen() {
  // Outside sources are cut off first, so that no key or iPad event reaches a screen that is
  // partly taken down.
  qApp->removeEventFilter(this);
  ipadSubscription_.cancel();
  // Not to be offered the holder again on the way out.
  menuHold_.reset();
  // The canvas refers to the view and the image cache, members that go before the child widgets would.
  if (stack_) stack_->dropCanvas();
  // Deleted at once, since a deferred delete would come after the view and the image cache are
  // gone. forgetWidgets then keeps detach from hiding or deleting the same scope again.
  delete scope_;
  forgetWidgets();
  detach();
  view_->dispose();
}

void EditorScreen::setProjectId(std::optional<QString> id) {
  // Setting the same id again keeps the live widgets and the controller instead of building them
  // anew.
  if (id == route_.projectId) return;
  detach();
  route_.projectId = std::move(id);
  // Lets setup schedule a redirect of its own. A timer still queued for the old id reads route_
  // only when it fires, so it acts for the new id, if at all.
  redirectPending_ = false;
  setup();
}

void EditorScreen::setup() {
  const auto& opened = container_.read(openedProjectProvider)->state();
  // Every stored save of a project reaches the gallery's list, whichever page changed the document: the
  // loading screen has read the list before any project editor exists.
  std::function<void(const ProjectSummary&)> onStored;
  // Left empty on a demo route, which then does not read the projects provider at all.
  if (route_.projectId) onStored = container_.read(projectsProvider).savedListener();
  EditorController* controller = EditorControllerChoice::obtain(*session_, route_, opened,
                                                                container_.read(projectRepositoryProvider), onStored);
  // Null comes only from a route with a project id whose document has not been opened; the demo
  // routes ask the session for a controller.
  if (!controller) {
    redirectToLoading();
    return;
  }
  attach(controller);
}

void EditorScreen::redirectToLoading() {
  // Several calls before the timer fires collapse into one redirect.
  if (redirectPending_) return;
  redirectPending_ = true;
  update();
  // After the current frame: the page is still being put in place when the route is first built.
  QTimer::singleShot(0, this, guarded(this, &EditorScreen::showNotice, [this] {
                       redirectPending_ = false;
                       // Checked anew because the event loop has run since: a controller may have
                       // been attached, or the project id taken away.
                       if (controller_ || !route_.projectId) return;
                       // If another page has taken over in the meantime, going to the loading
                       // screen now would pull the user away from it.
                       if (!routeShown()) return;
                       // The main editor passes no return location; any other editor route passes
                       // its own.
                       const std::optional<QString> then =
                           editorRoute_.screenId == ScreenIds::kMain
                               ? std::nullopt
                               : std::optional(Locations::of(editorRoute_.screenId));
                       container_.read(routerProvider)->go(Locations::editorLoading(*route_.projectId, then));
                     }));
}

void EditorScreen::attach(EditorController* controller) {
  controller_ = controller;
  // Made before buildEditor, which hands the canvas a reference to this cache.
  images_ = std::make_unique<EditorImages>(std::make_shared<ControllerImageSource>(*controller));
  // The view object is made once and serves every controller in turn, so the document's size has
  // to be set on each attach.
  view_->width = controller->document().width;
  view_->height = controller->document().height;
  buildEditor();
}

void EditorScreen::detach() {
  if (controller_) {
    // Cut first, so that a change signalled by stop or flush below no longer reaches syncBody
    // while the widgets are being taken down.
    disconnect(controller_, nullptr, this, nullptr);
    controller_->stop();
    // Not waited for: the session keeps the controller, and a failure shows as its save status.
    controller_->flush();
  }
  // Done while stack_ is still set: after forgetWidgets the ring callback finds no stack and could
  // not remove the open ring from it.
  closeRings();
  // The widgets go before the image cache and the controller they show; later, because a route change
  // made from one of their own slots lands here.
  if (stack_) stack_->dropCanvas();
  if (scope_) {
    // Hidden now, because the scope lives on until the event loop deletes it and would otherwise
    // stay visible over the next editor or the empty background.
    scope_->hide();
    scope_->deleteLater();
  }
  forgetWidgets();
  if (images_) {
    images_->dispose();
    // release gives up ownership, so the pointer does not delete the cache a second time. It is
    // queued after the scope, so the widgets that use it go first.
    images_.release()->deleteLater();
  }
  controller_ = nullptr;
  // Last: the holder's change may reach this screen again, which must find nothing to hold.
  if (menuHold_) menuHold_->sync();
}

// Clears the pointers and deletes nothing; both callers have deleted the scope or queued it for
// deletion beforehand.
void EditorScreen::forgetWidgets() {
  scope_ = nullptr;
  shortcuts_ = nullptr;
  body_ = nullptr;
  stack_ = nullptr;
  layoutView_ = nullptr;
  hiddenUi_ = nullptr;
}

// Builds a fresh set on each call, because offsetCursor is a snapshot of the settings. The
// callbacks hold a guarded pointer and do nothing once the screen is gone, but penSample, sPen and
// providers are plain pointers that must not be used after that.
EditorActions EditorScreen::actions() {
  EditorActions actions;
  actions.projectId = route_.projectId;
  actions.homeScreenId = editorRoute_.homeScreenId;
  QPointer<EditorScreen> self(this);
  actions.onHome = [self, route = Locations::of(editorRoute_.homeScreenId)] {
    if (self) self->leave(route);
  };
  actions.go = [self](const QString& route) {
    if (self) self->leave(route);
  };
  actions.toggleOffsetCursor = [self] {
    if (!self) return;
    SettingsNotifier& settings = self->container_.read(settingsProvider);
    // Before the settings have loaded there is no current value, so the toggle starts from the
    // default and writes its opposite.
    const bool on = settings.current() ? settings.current()->offsetCursor() : AppSettings().offsetCursor();
    settings.applyChange({.offsetCursor = !on})
        .whenDone(guarded(self.data(), &EditorScreen::showNotice, [self](const Future<void>& done) {
          if (done.hasError()) self->showNotice(SettingsNotifier::saveFailureText(done.error()));
        }));
  };
  const auto& settings = container_.read(settingsProvider).state().value();
  actions.offsetCursor = settings ? settings->offsetCursor() : AppSettings().offsetCursor();
  actions.penSample = &penSample_;
  actions.sPen = sPen_.get();
  actions.providers = &container_;
  return actions;
}

// Wraps from the inside out: the body goes into the shortcuts, these into the scope, and the stack
// is added to the body once the scope stands. Needs controller_ and images_ to be set.
void EditorScreen::buildEditor() {
  EditorController& controller = *controller_;
  QPointer<EditorScreen> self(this);
  // Resolved before the canvas is made, because its input settings depend on the layout.
  layout_ = resolveLayout();
  const auto& settings = container_.read(settingsProvider).state().value();
  std::shared_ptr<MacTablet> tablet = container_.read(macTabletProvider);
  // Has no parent until the overlay stack below takes ownership of it.
  auto* canvas = new PixelCanvas(
      controller, *view_, *images_,
      EditorCanvasSettings::of(settings.value_or(AppSettings()), layout_, sPen_->penButtonPicks(), penSettingsOf(container_)),
      qtEditorClock(),
      [self](const PenSample& sample) {
        if (self) self->penSample_.set(sample);
      },
      [tablet](const PointerEvent& event) { return tablet->adapt(event); });
  body_ = new EditorBody();
  shortcuts_ = new EditorShortcuts(body_, [self](EditorCommand command) {
    if (self) self->run(command);
  });
  scope_ = new EditorScope({&controller, view_.get(), images_.get(), ScopeAction<EditorCommand>(this, &EditorScreen::run),
                            ScopeAction<const QString&>(this, &EditorScreen::leave)},
                           shortcuts_, this);
  // Built under the scope, so the notice inside joins it at once.
  stack_ = new EditorOverlayStack(canvas, body_);
  scope_->setGeometry(rect());
  connect(&controller, &EditorController::changed, this, guarded(this, &EditorScreen::showNotice, [this] { syncBody(); }));
  // The first call is made by hand, as the signal connected above reports only later changes; it
  // creates the layout view or the hidden interface.
  syncBody();
  scope_->show();
  update();
  menuHold_->sync();
}

// Brings the body in line with the controller's uiHidden flag. When the matching widget already
// exists neither branch is taken, so it can run on every controller change, however frequent.
void EditorScreen::syncBody() {
  if (!controller_ || !body_) return;
  const bool hidden = controller_->uiHidden();
  if (hidden && !hiddenUi_) {
    // The stack is taken out before the layout view is deleted, since a widget deletes its
    // children and the canvas would go with it. An editor that starts hidden has no layout view
    // yet and uses the stack directly.
    QWidget* stack = layoutView_ ? layoutView_->releaseStack() : stack_;
    delete layoutView_;
    layoutView_ = nullptr;
    QPointer<EditorController> target(controller_.data());
    hiddenUi_ = new HiddenUi(stack, [target] {
      if (target) target->toggle(EditorFlag::uiHidden);
    }, body_);
    hiddenUi_->setGeometry(body_->rect());
    hiddenUi_->show();
  } else if (!hidden && !layoutView_) {
    if (hiddenUi_) {
      // Moved to the body first for the same reason: deleting the hidden interface must not take
      // the stack along.
      stack_->setParent(body_);
      delete hiddenUi_;
      hiddenUi_ = nullptr;
    }
    EditorActions current = actions();
    offsetCursorShown_ = current.offsetCursor;
    layoutView_ = new EditorLayoutView(stack_, std::move(current), [this] { return resolveLayout(); }, body_);
    connect(layoutView_, &EditorLayoutView::layoutChanged, this,
            guarded(this, &EditorScreen::showNotice, [this](EditorLayout layout) {
              // Stored before syncSettings, which derives the canvas settings from layout_.
              layout_ = layout;
              syncSettings();
            }));
    layoutView_->setGeometry(body_->rect());
    layoutView_->show();
  }
}

void EditorScreen::syncSettings() {
  if (!controller_ || !stack_) return;
  // The resolver given to the layout view writes layout_, so refreshing first lets the canvas
  // settings below use a layout that has just been resolved anew.
  if (layoutView_) layoutView_->refresh();
  const auto& settings = container_.read(settingsProvider).state().value();
  // The stack can outlive its canvas, whose pointer is null after dropCanvas.
  if (!stack_->canvas()) return;
  stack_->canvas()->setSettings(
      EditorCanvasSettings::of(settings.value_or(AppSettings()), layout_, sPen_->penButtonPicks(), penSettingsOf(container_)));
  if (layoutView_) {
    EditorActions next = actions();
    // offsetCursor is the one field of the actions that comes from the settings, so other settings
    // changes do not hand the layout a new set.
    if (next.offsetCursor != offsetCursorShown_) {
      offsetCursorShown_ = next.offsetCursor;
      layoutView_->setActions(std::move(next));
    }
  }
}

void EditorScreen::syncMediaQuery() {
  // The window layout's fold lines join the metrics of everything inside the editor, so every layout and
  // panel sees the same hinge.
  const QvWindowMetrics merged = windowLayout_->value().applyTo(QvWindowMetrics{QSizeF(size()), {}});
  mediaQuery_->setDisplayFeatures(merged.displayFeatures);
}

// Stores the result as well as returning it: the air action, the all-tools sheet and the canvas
// settings read layout_ later, without resolving again.
EditorLayout EditorScreen::resolveLayout() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::fromMediaQuery(mediaQuery_->metrics());
  layout_ = EditorLayouts::resolve(route_.forced, info, windowLayout_->value(), isDesktop_);
  return layout_;
}

PixelCanvas* EditorScreen::canvas() const { return stack_ ? stack_->canvas() : nullptr; }

void EditorScreen::run(EditorCommand command) {
  if (!controller_) return;
  // A failure inside the command's row ends up in showNotice. Capturing by reference works because
  // the row runs before this call returns.
  runGuarded(this, &EditorScreen::showNotice, [&] { CommandTable::run(*this, command); });
}

void EditorScreen::leave(const QString& route) {
  std::shared_ptr<Router> router = container_.read(routerProvider);
  // Without a controller, or with one that has no saver, there is no save to wait for and the
  // route changes at once.
  if (!controller_ || !controller_->hasSaver()) {
    router->go(route);
    return;
  }
  // The controller may be gone when the flush completes. The pointer then reads null, the status
  // check is skipped and the route still changes.
  QPointer<EditorController> target(controller_.data());
  ProviderContainer* container = &container_;
  target->flush().whenDone(guarded(this, &EditorScreen::showNotice, [this, container, router, route, target] {
    // Comes before the status check, so the project list is read afresh even when the save failed
    // and the editor stays.
    container->invalidate(projectsProvider);
    // flush already tried once more after a failed save; failing again, the editor stays with the
    // failure notice rather than leaving the edits unsaved behind.
    if (target && target->saveStatus() == SaveStatus::error) return;
    router->go(route);
  }));
}

std::shared_ptr<PixelDocument> EditorScreen::document() const {
  return controller_ ? controller_->documentPtr() : nullptr;
}

QString EditorScreen::documentName() const { return controller_ ? controller_->name() : QString(); }

bool EditorScreen::colorWheelOpen() const { return rings_->colorWheelOpen(); }
bool EditorScreen::toolRingOpen() const { return rings_->toolRingOpen(); }
const std::optional<QPointF>& EditorScreen::ringCenter() const { return rings_->center(); }
bool EditorScreen::ringOpen() const { return rings_->anyOpen(); }
void EditorScreen::closeRings() { rings_->close(); }
// The command always centres the wheel.
void EditorScreen::toggleColorWheel() { rings_->toggleColorWheel(std::nullopt); }

bool EditorScreen::canOpenAllTools() const {
  // The opener is a function that may be unset. The all-tools row uses this method as its rule,
  // which is what keeps openAllTools from calling an empty one.
  return body_ != nullptr && !sheetOpen_ && container_.read(featureSheetOpenerProvider) != nullptr;
}

void EditorScreen::openAllTools() {
  const FeatureSheetOpener& open = container_.read(featureSheetOpenerProvider);
  // Set before the opener is called, because its future may already be complete and the callback
  // must be the last to write the flag.
  sheetOpen_ = true;
  QPointer<EditorScreen> self(this);
  // The callback ignores the outcome, so a sheet that failed to open frees the flag as well and
  // the command can be tried again.
  futureFrom([&] { return open(body_, EditorLayouts::featureSheet(layout_)); }).whenDone([self](const Future<void>&) {
    if (self) self->sheetOpen_ = false;
  });
}

void EditorScreen::onFocusChanged(QWidget* now) {
  // A layout or panel rebuild that deletes the focused widget leaves the window with no focus, and keys
  // would then reach no binding until a click. Checked after the rebuild, which may set a focus itself.
  if (now || !shortcuts_ || !isVisible()) return;
  // Waits one turn of the event loop and then looks again, so a focus that the rebuild sets itself
  // is left alone.
  QTimer::singleShot(0, this, guarded(this, &EditorScreen::showNotice, [this] { takeFocusBack(); }));
}

void EditorScreen::takeFocusBack() {
  // A window that was deactivated keeps its own focus for when it comes back.
  if (!shortcuts_ || !isVisible() || QApplication::focusWidget() || QApplication::activeWindow() != window()) return;
  shortcuts_->setFocus(Qt::OtherFocusReason);
}

bool EditorScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Stays false when onAirAction fails, and the key then goes its usual way.
    bool handled = false;
    runGuarded(this, &EditorScreen::showNotice, [&] { handled = onAirAction(watched, event); });
    if (handled) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Steps the frame for a pen's air action that arrives as a key press, and returns true only when
// the key has been used up. It applies to the Android tablet layout with the option switched on.
bool EditorScreen::onAirAction(QObject* watched, QEvent* event) {
  if (!controller_ || !isVisible() || layout_ != EditorLayout::androidTab || !sPen_->airAction()) return false;
  // The event filter sees a key once for every widget it travels up through; the first look decides.
  QWidget* focus = QApplication::focusWidget();
  // Without a focused widget Qt sends the key to the window, so the window counts as the first
  // receiver in that case.
  if (watched != (focus ? static_cast<QObject*>(focus) : static_cast<QObject*>(window()))) return false;
  // A focus outside this screen, such as in a dialog, keeps its keys.
  if (focus && !isAncestorOf(focus) && focus != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<int> step = airActionStep(static_cast<Qt::Key>(key->key()));
  if (!step) return false;
  // While text is being edited, a key that would step the frame belongs to the text field.
  if (focus && isEditableText(focus)) return false;
  controller_->stepFrame(*step);
  return true;
}

void EditorScreen::onIpad(const IpadEvent& event) {
  if (!controller_) return;
  if (const auto* command = std::get_if<IpadMenuCommand>(&event)) {
    run(command->command);
    return;
  }
  // Pencil events count only while this editor's route is the current one; the menu commands above
  // run without that condition.
  if (!routeShown()) return;
  if (const auto* hover = std::get_if<PencilHover>(&event)) {
    if (PixelCanvas* pixelCanvas = canvas()) pixelCanvas->penHover(*hover);
  }
  if (const auto* gesture = std::get_if<PencilGesture>(&event)) {
    const auto& stored = container_.read(settingsProvider).state().value();
    const AppSettings settings = stored.value_or(AppSettings());
    rings_->onPencil(*gesture, *controller_, settings.doubleTap(), settings.squeeze());
  }
}

bool EditorScreen::routeShown() const {
  // Compares the path alone, so whatever else the location carries makes no difference.
  return RouteState::parse(container_.read(routerProvider)->location()).path == Locations::of(editorRoute_.screenId);
}

// Serves as the failure handler of the guarded callbacks, some of which can run while no
// controller is attached; the text then goes to the log, as there is no notice to show it in.
void EditorScreen::showNotice(const QString& text) {
  if (controller_) {
    controller_->showNotice(text);
  } else {
    qWarning("Editor screen: %s", qPrintable(text));
  }
}

void EditorScreen::paintEvent(QPaintEvent*) {
  // The empty editor background while the loading screen is about to open the project.
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::background));
}

void EditorScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The metrics are updated before the scope is resized, so the layouts inside already see the
  // fold lines for the new size.
  syncMediaQuery();
  // The scope is in no Qt layout, so its size has to be set by hand here.
  if (scope_) scope_->setGeometry(rect());
}

}  // namespace quorvel
