#pragma once
// The motion editor (ScreenIds::kAnimate): animates a character drawn as body-part layers by their
// motion tracks instead of new drawings. It applies body-motion presets at an amplitude, nudges, sets
// and clears the active layer's key at the current frame, keeps a layer unchanged, sets easings and the
// frame rate and count, attaches frame events, plays the result in a looping preview and shows the
// motion for game engines, with a copy to the clipboard. Every change of the document is a controller
// operation, so one undo step shared with the editor; the screen keeps only its view choices and its
// own playback, which ends with the screen.
//
// Playback is one periodic tick of round(1000 / fps) ms stepping the editor's frame with wrap-around;
// it needs two frames or more. Every action that edits the motion or moves the frame stops it first;
// undo, redo, easings, deleting an event, choosing a layer by its name and letting go of the speed
// slider do not.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_editor/editor_access.h"
#include "app/src/screens/motion_editor/animate_state.h"

class QvIconButton;

namespace quorvel {

class AnimateView;
class FrameClock;
class PeriodicTicks;
class ProviderContainer;

class AnimateScreen final : public QWidget {
  Q_OBJECT

 public:
  // The top bar names its other screens from this window width up; narrower, a "more" menu does.
  static constexpr int kWideBarFrom = 760;

  // play: start playing at once (with two frames or more). Ticks run on clock (the application's
  // frame clock when null).
  explicit AnimateScreen(ProviderContainer& container, bool play = true, std::shared_ptr<FrameClock> clock = nullptr,
                         QWidget* parent = nullptr);
  ~AnimateScreen() override;

  EditorController& editor() { return access_.editor(); }
  ToolScaffold* scaffold() const { return scaffold_; }
  AnimateView* view() const { return view_; }

  bool isPlaying() const;
  // The period of the running playback in ms; 0 when stopped.
  int playPeriodMs() const;
  // The slider's value while it is dragged, else the document's rate; never below 1.
  int fps();
  AnimateTab tab() const { return tab_; }
  EngineFormat engine() const { return engine_; }
  std::optional<MotionPreset> preset() const { return preset_; }
  int amplitude() const { return amplitude_; }

  void togglePlay();
  void stop();
  void step(int delta);
  void nudge(int dx, int dy);
  void pick(int leaf, int frame);
  void setFps(double fps);
  void commitFps(double fps);
  // Stores preset and amplitude only when the controller applied the preset.
  void applyPreset(MotionPreset preset, int amplitude);
  void setTab(AnimateTab tab);
  void setEngine(EngineFormat engine);
  // The engine text of the chosen format for the live document.
  QString engineData();
  // Puts the engine text on the clipboard, then shows "Đã chép dữ liệu <format>." while the screen lives.
  void copyData();

  // "knight · 6 lớp bộ phận · 8 khung · 8 fps".
  static QString subtitleFor(const QString& name, int leaves, int frames, int fps);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void play();
  void rebuild();
  AnimateViewState computeState();
  AnimateActions actions();
  ToolScaffold::Shortcuts shortcuts();
  void syncActions();
  void openMore();
  void go(const QString& screenId);
  void showFailure(const QString& text);

  EditorAccess access_;
  ProviderContainer& container_;
  std::unique_ptr<PeriodicTicks> player_;
  AnimateTab tab_ = AnimateTab::preset;
  EngineFormat engine_ = EngineFormat::godot;
  bool showOnion_ = true;
  bool showPath_ = true;
  bool showGrid_ = false;
  std::optional<MotionPreset> preset_;
  int amplitude_ = 1;
  std::optional<double> dragFps_;
  ToolScaffold* scaffold_ = nullptr;
  AnimateView* view_ = nullptr;
  std::vector<QWidget*> wideActions_;
  QvIconButton* more_ = nullptr;
};

}  // namespace quorvel
