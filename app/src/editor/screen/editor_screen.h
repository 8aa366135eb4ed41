#pragma once
// The route screen of the pixel editor, on every route of the editor-route table (the editor, the
// forced-layout routes and the fixed device screens). It obtains the live controller for the route's project (or a demo) from the editor session,
// wraps it with the canvas view, the image cache, the key bindings and the focus handling, resolves the
// layout for the window and hands everything to the layout view through the editor scope. It is the one
// place where an EditorCommand takes effect (the command table) and the one road out of the editor
// (leave), which saves a project first.
//
// The controller belongs to the session and outlives the screen; the screen owns only its view state:
// the canvas view, the image cache, the canvas stack and the ring flags. UI thread only.

#include <memory>
#include <optional>

#include <QPointer>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/common/editor_actions.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/screen/command_target.h"
#include "app/src/editor/screen/editor_controller_choice.h"
#include "app/src/platform/event_stream.h"
#include "app/src/platform/ipad_events.h"
#include "app/src/routing/editor_routes.h"

class QvMediaQuery;

namespace quorvel {

class CanvasView;
class CoarseWindowLayout;
class EditorImages;
class EditorLayoutView;
class EditorOverlayStack;
class EditorScope;
class EditorSession;
class EditorShortcuts;
class HiddenUi;
class MenuHold;
class PixelCanvas;
class RingMenus;
class ProviderContainer;
class SPenOptions;

class EditorScreen : public QWidget, public MenuEditor, private CommandTarget {
  Q_OBJECT

 public:
  // editorRoute: the row of the route the screen is built for (its forced layout and home). id: the
  // project of the route's "id", none for a demo.
  EditorScreen(ProviderContainer& container, const EditorRoute& editorRoute, std::optional<QString> id,
               QWidget* parent = nullptr);
  ~EditorScreen() override;

  // The route was entered again with another "id": the old controller is let go (its save started) and
  // the controller of the new id is obtained. The same id changes nothing.
  void setProjectId(std::optional<QString> id);

  // MenuEditor.
  // Every command: the screen holds the menus only with a controller.
  bool runs(EditorCommand) const override { return true; }
  // Clears the controller's notice and carries out the command; nothing without a controller.
  void run(EditorCommand command) override;
  // Leaves for the route: a project editor first writes a pending save and refreshes the project list.
  // When that save fails again the editor stays, showing the failure notice. Nothing happens once the
  // screen is gone.
  void leave(const QString& route) override;
  std::shared_ptr<PixelDocument> document() const override;
  QString documentName() const override;

  const EditorRouteArgs& route() const { return route_; }
  // Null while the loading screen must open the project first.
  EditorController* controller() const { return controller_; }
  // The layout resolved at the last build.
  EditorLayout layout() const { return layout_; }
  EditorActions actions();
  CanvasView& view() const { return *view_; }
  EditorImages* images() const { return images_.get(); }
  EditorOverlayStack* stack() const { return stack_; }
  PixelCanvas* canvas() const;
  EditorShortcuts* shortcuts() const { return shortcuts_; }
  // The surface that holds the layout; where the all-tools sheet opens.
  QWidget* body() const { return body_; }
  EditorLayoutView* layoutView() const { return layoutView_; }
  HiddenUi* hiddenUi() const { return hiddenUi_; }
  PenSampleNotifier& penSample() { return penSample_; }
  bool colorWheelOpen() const;
  bool toolRingOpen() const;
  const std::optional<QPointF>& ringCenter() const;
  RingMenus& rings() const { return *rings_; }

  // The editor route this screen was built for.
  const EditorRoute& editorRoute() const { return editorRoute_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // CommandTarget.
  EditorController& editor() override { return *controller_; }
  CanvasView& canvasView() override { return *view_; }
  void go(const QString& route) override { leave(route); }
  bool ringOpen() const override;
  void closeRings() override;
  void toggleColorWheel() override;
  bool canOpenAllTools() const override;
  void openAllTools() override;
  QWidget* promptContext() override { return this; }

  void setup();
  void attach(EditorController* controller);
  void detach();
  // Drops the pointers to the editor's widgets (deleted, or about to be).
  void forgetWidgets();
  void redirectToLoading();
  void buildEditor();
  void syncBody();
  void syncSettings();
  void syncMediaQuery();
  EditorLayout resolveLayout();
  void onFocusChanged(QWidget* now);
  // Gives the keyboard to the editor's bindings when the shown editor's active window has no focus left.
  void takeFocusBack();
  bool onAirAction(QObject* watched, QEvent* event);
  void onIpad(const IpadEvent& event);
  void showNotice(const QString& text);
  // Whether the router still shows this screen's route (another page may be on its way in).
  bool routeShown() const;

  ProviderContainer& container_;
  EditorRoute editorRoute_;
  EditorRouteArgs route_;
  std::shared_ptr<EditorSession> session_;
  // This editor in the menu's holder while it is shown with a controller.
  std::unique_ptr<MenuHold> menuHold_;
  std::shared_ptr<SPenOptions> sPen_;
  CoarseWindowLayout* windowLayout_ = nullptr;
  QvMediaQuery* mediaQuery_ = nullptr;
  bool isDesktop_ = true;

  QPointer<EditorController> controller_;
  std::unique_ptr<CanvasView> view_;
  std::unique_ptr<EditorImages> images_;
  PenSampleNotifier penSample_;
  EditorLayout layout_ = EditorLayout::main;

  // The editor's widgets, built per attached controller: scope → shortcuts → body → layout or hidden UI.
  EditorScope* scope_ = nullptr;
  EditorShortcuts* shortcuts_ = nullptr;
  QWidget* body_ = nullptr;
  EditorOverlayStack* stack_ = nullptr;
  EditorLayoutView* layoutView_ = nullptr;
  HiddenUi* hiddenUi_ = nullptr;

  RingMenus* rings_ = nullptr;
  bool sheetOpen_ = false;
  bool redirectPending_ = false;
  bool offsetCursorShown_ = false;
  StreamSubscription ipadSubscription_;
};

}  // namespace quorvel
