/*
 * Connects the shared editor controller to the motion view and the tool scaffold around it.
 * Buttons, view callbacks and shortcuts enter through guarded lambdas, which change either the
 * controller or the screen's own view choices. The controller's changed signal and the local
 * setters both lead to rebuild, which computes the complete state afresh and hands it down, so the
 * widgets never have to be patched one by one. Playback takes the same path, with a timer tick
 * stepping the controller's frame. Actions that edit the motion or leave the screen stop the
 * player before they go on.
 */
#include "app/src/screens/motion_editor/animate_screen.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/motion_editor/animate_view.h"
#include "app/src/screens/motion_editor/motion_preview.h"
#include "app/src/screens/motion_editor/preset_detection.h"
#include "core/src/game/sheets/motion_export.h"
#include "core/src/render/composite_cache.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_overflow_menu.h"

namespace quorvel {

namespace {

// Holds the address of the id instead of a copy, so the table does not depend on the string being
// constructed first; the id is read only when buttons or the menu are built.
struct OtherScreen {
  const QString* id;
  const char* label;
};

const OtherScreen kOtherScreens[] = {
    {&ScreenIds::kTimeline, "Timeline"},
    {&ScreenIds::kHitbox, "Hitbox"},
    {&ScreenIds::kGamePreview, "Chạy thử"},
};

// The link is tested before the keys, so a linked track reads as linked even if it holds keys of
// its own.
QString trackStateOf(const MotionTrack& track) {
  if (track.linked()) return QStringLiteral("liên kết");
  if (track.keys().empty()) return {};
  return easingShownLabel(track.easing());
}

}  // namespace

// The widgets are built before the controller is touched, because rebuild writes to both view_ and
// scaffold_. Connecting, detecting the preset and starting playback come last, inside one guarded
// block that reports through showFailure.
AnimateScreen::AnimateScreen(ProviderContainer& container, bool play, std::shared_ptr<FrameClock> clock, QWidget* parent)
    : QWidget(parent), access_(container, DemoDoc::walk), container_(container) {
  setObjectName(QStringLiteral("animate-screen"));
  access_.offerUndo(*this);
  // Steps the controller directly: the screen's own step() stops playback, so calling it here
  // would end the loop at the first tick.
  player_ = std::make_unique<PeriodicTicks>(std::move(clock), [this] {
    runGuarded(this, &AnimateScreen::showFailure, [this] { editor().stepFrame(+1); });
  });

  view_ = new AnimateView;
  ToolScaffold::Parts parts;
  parts.workspace = view_;
  for (const OtherScreen& other : kOtherScreens) {
    auto* button = new QvButton(QString::fromUtf8(other.label), QvButtonVariant::secondary, QvButtonSize::small);
    button->setObjectName(ScreenIds::navKey(*other.id));
    const QString id = *other.id;
    button->setOnPressed(guarded(this, &AnimateScreen::showFailure, [this, id] { go(id); }));
    parts.actions.push_back(button);
    // The same button goes to the scaffold for layout and into this list, which syncActions uses
    // only to show and hide it.
    wideActions_.push_back(button);
  }
  more_ = new QvIconButton(QvIcons::more(), QStringLiteral("Màn khác"));
  more_->setObjectName(QStringLiteral("animate-more"));
  more_->setBodySize(44);
  more_->setIconSize(22);
  more_->setOnPressed(guarded(this, &AnimateScreen::showFailure, [this] { openMore(); }));
  parts.actions.push_back(more_);
  auto* exportButton = new QvButton(QStringLiteral("Xuất hoạt ảnh"), QvButtonVariant::primary, QvButtonSize::small);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  exportButton->setOnPressed(guarded(this, &AnimateScreen::showFailure, [this] { go(ScreenIds::kExport); }));
  parts.actions.push_back(exportButton);
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);
  // Without a parent, window() is this widget itself, so this first choice is provisional;
  // resizeEvent makes it again with the real width.
  syncActions();

  runGuarded(this, &AnimateScreen::showFailure, [this, play] {
    connect(&editor(), &EditorController::changed, this, guarded(this, &AnimateScreen::showFailure, [this] { rebuild(); }));
    // Lets the tools card open with the preset and amplitude recognised in the document. Without a
    // match, preset_ stays empty and the amplitude stays 1.
    if (const std::optional<DetectedPreset> found = PresetDetection::detect(editor().document())) {
      preset_ = found->preset;
      amplitude_ = found->amplitude;
    }
    // The qualified call is needed because the parameter hides the method of the same name. The
    // rebuild after it covers the case where playback is not asked for.
    if (play) this->play();
    rebuild();
  });
}

// The player goes first: a pending tick must not outlive what it reads.
AnimateScreen::~AnimateScreen() { player_.reset(); }

bool AnimateScreen::isPlaying() const { return player_->isPlaying(); }

int AnimateScreen::playPeriodMs() const { return player_->isPlaying() ? player_->periodMs() : 0; }

int AnimateScreen::fps() {
  // A first frame longer than two seconds would round to 0 frames per second; 1 keeps the period finite.
  const long rate = dragFps_ ? std::lround(*dragFps_) : editor().motionFps();
  return static_cast<int>(std::max(1L, rate));
}

// Also serves as a restart: the running timer is stopped first, so the new period comes from the
// current fps(). At 8 fps the tick is 125 ms, at 12 fps lround(83.3) gives 83 ms. With fewer than
// two frames the player stays stopped, and the rebuild shows that.
void AnimateScreen::play() {
  player_->stop();
  if (editor().document().frameCount() >= 2) {
    player_->start(static_cast<int>(std::lround(1000.0 / fps())));
  }
  rebuild();
}

void AnimateScreen::togglePlay() {
  if (isPlaying()) stop();
  else play();
}

void AnimateScreen::stop() {
  player_->stop();
  rebuild();
}

// Stopping first keeps a tick from moving the frame on again after the user has chosen it.
void AnimateScreen::step(int delta) {
  stop();
  editor().stepFrame(delta);
}

void AnimateScreen::nudge(int dx, int dy) {
  stop();
  editor().nudgeMotionKey(dx, dy);
}

void AnimateScreen::pick(int leaf, int frame) {
  stop();
  editor().selectLayer(leaf);
  editor().selectFrame(frame);
}

// Only remembers the dragged value, so the document is not edited while the slider moves. fps()
// picks the value up for display, but a running timer keeps its old period until commitFps.
void AnimateScreen::setFps(double fps) {
  dragFps_ = fps;
  rebuild();
}

void AnimateScreen::commitFps(double fps) {
  // Cleared before the controller is called, since a rebuild set off by that call would otherwise
  // still read the dragged value instead of the document's rate.
  dragFps_.reset();
  editor().setMotionFps(static_cast<int>(std::lround(fps)));
  rebuild();
  // The period is fixed when the timer starts, so a running playback has to be restarted to take
  // the new rate. Letting go at 11.6 stores 12 and gives ticks of 83 ms; a stopped player stays
  // stopped.
  if (isPlaying()) play();
}

void AnimateScreen::applyPreset(MotionPreset preset, int amplitude) {
  stop();
  // A rebuild set off from inside this call still sees the old preset_ and amplitude_; the one at
  // the end shows the stored values, or the controller's note when nothing was applied.
  if (editor().applyMotionPreset(preset, amplitude)) {
    preset_ = preset;
    amplitude_ = amplitude;
  }
  rebuild();
}

void AnimateScreen::setTab(AnimateTab tab) {
  tab_ = tab;
  rebuild();
}

void AnimateScreen::setEngine(EngineFormat engine) {
  engine_ = engine;
  rebuild();
}

QString AnimateScreen::engineData() {
  EditorController& editor = this->editor();
  const std::string name = editor.name().toStdString();
  // Uses fps() rather than the document's rate, so the text follows the slider during a drag,
  // before the value is committed.
  const int rate = fps();
  switch (engine_) {
    case EngineFormat::godot: return QString::fromStdString(MotionExport::godot(editor.document(), name, rate));
    case EngineFormat::unity: return QString::fromStdString(MotionExport::unity(editor.document(), name, rate));
    case EngineFormat::json: return QString::fromStdString(MotionExport::json(editor.document(), name, rate));
  }
  return {};
}

void AnimateScreen::copyData() {
  // Taken now, because engine_ may have changed by the time the queued notice runs.
  const QString label = engineFormatLabel(engine_);
  QGuiApplication::clipboard()->setText(engineData());
  // The notice follows the clipboard's own change notices, and only while the screen lives.
  QTimer::singleShot(0, this, guarded(this, &AnimateScreen::showFailure, [this, label] {
    showToast(this, QStringLiteral("Đã chép dữ liệu ") + label + QStringLiteral("."));
  }));
}

QString AnimateScreen::subtitleFor(const QString& name, int leaves, int frames, int fps) {
  return QStringLiteral("%1 · %2 lớp bộ phận · %3 khung · %4 fps").arg(name).arg(leaves).arg(frames).arg(fps);
}

// Playback ends before the router is asked to move, so no tick keeps stepping the shared editor's
// frame during the change of screen.
void AnimateScreen::go(const QString& screenId) {
  stop();
  container_.read(routerProvider)->go(Locations::of(screenId));
}

void AnimateScreen::openMore() {
  std::vector<QvMenuEntry> entries;
  for (const OtherScreen& other : kOtherScreens) entries.push_back({*other.id, QString::fromUtf8(other.label)});
  // The button's rectangle in window coordinates, reduced below to a single pixel at its bottom
  // left corner as the menu's anchor. A 44 × 44 button at (700, 8) gives (700, 51), as QRect's
  // bottom edge is top + height - 1.
  const QRect anchor(more_->mapTo(window(), QPoint(0, 0)), more_->size());
  QvOverflowMenu::open(window(), QRect(anchor.bottomLeft(), QSize(1, 1)), std::nullopt, entries,
                       guarded(this, &AnimateScreen::showFailure, [this](const QString& id) { go(id); }));
}

void AnimateScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  syncActions();
}

// Measures the window, not this widget, and shows either the separate buttons or the menu that
// replaces them, never both: at 760 the buttons, at 759 the menu.
void AnimateScreen::syncActions() {
  const bool wide = window()->width() >= kWideBarFrom;
  for (QWidget* action : wideActions_) action->setVisible(wide);
  more_->setVisible(!wide);
}

AnimateActions AnimateScreen::actions() {
  // The generic parameter lets one helper wrap lambdas of different signatures, so each callback
  // below reports its failures the same way.
  const auto boundary = [this](auto fn) { return guarded(this, &AnimateScreen::showFailure, std::move(fn)); };
  AnimateActions a;
  a.togglePlay = boundary([this] { togglePlay(); });
  a.step = boundary([this](int delta) { step(delta); });
  a.setFps = boundary([this](double value) { setFps(value); });
  a.commitFps = boundary([this](double value) { commitFps(value); });
  a.toggleOnion = boundary([this] {
    showOnion_ = !showOnion_;
    rebuild();
  });
  a.togglePath = boundary([this] {
    showPath_ = !showPath_;
    rebuild();
  });
  a.toggleGrid = boundary([this] {
    showGrid_ = !showGrid_;
    rebuild();
  });
  a.setTab = boundary([this](AnimateTab tab) { setTab(tab); });
  a.setEngine = boundary([this](EngineFormat engine) { setEngine(engine); });
  a.copyData = boundary([this] { copyData(); });
  a.applyPreset = boundary([this](MotionPreset preset) { applyPreset(preset, amplitude_); });
  // An amplitude needs a preset to act on. When none is known, walk is used, so choosing 3 on such
  // a document applies walk at 3 and, if that succeeds, makes it the current preset.
  a.setAmplitude = boundary([this](int amplitude) { applyPreset(preset_.value_or(MotionPreset::walk), amplitude); });
  a.setEasing = boundary([this](Easing easing) { editor().setMotionEasing(easing); });
  // The active layer and its easing are looked up when the button is pressed, not when this
  // callback is built.
  a.easingForAll = boundary([this] { editor().setMotionEasing(editor().trackOf(editor().layer()).easing(), true); });
  a.addEvent = boundary([this](EventKind kind) {
    stop();
    editor().addFrameEvent(kind);
  });
  a.removeEvent = boundary([this](int frame, int index) { editor().removeFrameEvent(frame, index); });
  a.nudge = boundary([this](int dx, int dy) { nudge(dx, dy); });
  a.toggleKey = boundary([this] {
    stop();
    editor().toggleMotionKey();
  });
  a.toggleLink = boundary([this] {
    stop();
    editor().toggleMotionLink();
  });
  a.pick = boundary([this](int leaf, int frame) { pick(leaf, frame); });
  a.selectLayer = boundary([this](int leaf) { editor().selectLayer(leaf); });
  a.changeFrameCount = boundary([this](int delta) {
    stop();
    // The delta is added to the live count at the time of the call, so repeated presses build on
    // each other even if they come from the same set of callbacks.
    editor().setMotionFrameCount(editor().document().frameCount() + delta);
  });
  return a;
}

// Reads everything from the live controller and the screen's fields and keeps nothing between
// calls. It runs on each rebuild, playback ticks included, so costly parts are filled in only when
// they are shown.
AnimateViewState AnimateScreen::computeState() {
  EditorController& editor = this->editor();
  const PixelDocument& document = editor.document();
  AnimateViewState s;
  const int frames = document.frameCount();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires: with no frames the range is 0 to 0 instead of 0 to -1.
  s.frame = std::clamp(editor.frame(), 0, std::max(0, frames - 1));
  s.frameCount = frames;
  s.playing = isPlaying();
  s.fps = fps();
  s.showOnion = showOnion_;
  s.showPath = showPath_;
  s.showGrid = showGrid_;
  s.width = document.width;
  s.height = document.height;
  CompositeCache& composites = editor.composites();
  s.current = composites.frame(s.frame);
  // Neighbours are left null during playback and for a single frame, which has none.
  if (showOnion_ && !s.playing && frames > 1) {
    // Adding the count before the modulo avoids a negative remainder. With 8 frames, frame 0 gets
    // (0 + 8 - 1) % 8 = 7 as its previous one, and frame 7 gets 0 as its next, matching the loop.
    s.previous = composites.frame((s.frame + frames - 1) % frames);
    s.next = composites.frame((s.frame + 1) % frames);
  }
  const int active = editor.layer();
  if (showPath_) s.path = MotionPreviewPainter::pathOf(document, active);
  s.tab = tab_;
  s.engine = engine_;
  s.preset = preset_;
  s.amplitude = amplitude_;
  s.note = editor.motionNote();
  s.noteWarn = editor.motionWarn();
  // Exporting is skipped on the other tabs, otherwise the whole text would be generated again at
  // each playback tick.
  if (tab_ == AnimateTab::data) s.engineText = engineData();
  const MotionTrack& track = editor.trackOf(active);
  // With an active index outside the leaf range the name stays empty instead of reading past the
  // layer list.
  if (active >= 0 && active < document.layerCount()) {
    s.layerName = QString::fromStdString(document.layers()[static_cast<std::size_t>(active)]->name);
  }
  s.easing = track.easing();
  s.linked = track.linked();
  s.isKey = editor.isMotionKey(active, s.frame);
  s.offset = editor.motionOffset(active, s.frame);
  s.events = editor.frameEvents();
  for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
    const MotionTrack& own = editor.trackOf(leaf);
    MotionRow row;
    row.leaf = leaf;
    row.name = QString::fromStdString(document.layers()[static_cast<std::size_t>(leaf)]->name);
    row.active = leaf == active;
    if (const std::optional<Color> dot = editor.layerDot(leaf)) row.dot = *dot;
    row.trackState = trackStateOf(own);
    row.interpolated = !own.keys().empty() && !own.linked();
    // Both lists get exactly one entry per frame, so they can be indexed by frame together. Six
    // layers of 8 frames make 48 lookups of each kind per rebuild.
    for (int f = 0; f < frames; ++f) {
      row.keys.push_back(editor.isMotionKey(leaf, f));
      row.offsets.push_back(editor.motionOffset(leaf, f));
    }
    s.rows.push_back(std::move(row));
  }
  s.actions = actions();
  return s;
}

ToolScaffold::Shortcuts AnimateScreen::shortcuts() {
  const auto boundary = [this](auto fn) { return guarded(this, &AnimateScreen::showFailure, std::move(fn)); };
  const auto playPause = boundary([this] { togglePlay(); });
  ToolScaffold::Shortcuts out = {
      {KeyChord::plain(Qt::Key_Space), playPause},
      {KeyChord::plain(Qt::Key_Slash), playPause},
      {KeyChord::plain(Qt::Key_Comma), boundary([this] { step(-1); })},
      {KeyChord::plain(Qt::Key_Period), boundary([this] { step(+1); })},
      {KeyChord::plain(Qt::Key_Left), boundary([this] { nudge(-1, 0); })},
      {KeyChord::plain(Qt::Key_Right), boundary([this] { nudge(+1, 0); })},
      {KeyChord::plain(Qt::Key_Up), boundary([this] { nudge(0, -1); })},
      {KeyChord::plain(Qt::Key_Down), boundary([this] { nudge(0, +1); })},
      {KeyChord::plain(Qt::Key_K), boundary([this] {
         stop();
         editor().toggleMotionKey();
       })},
  };
  // Each command comes as two alternative chords, and the loop below gives each its own entry with
  // the same action. The nine plain keys and two commands thus make 13 shortcuts. Undo and redo
  // leave playback running.
  const std::pair<std::array<KeyChord, 2>, std::function<void()>> commands[] = {
      {KeyChord::command(Qt::Key_Z), boundary([this] { editor().undo(); })},
      {KeyChord::command(Qt::Key_Z, true), boundary([this] { editor().redo(); })},
  };
  for (const auto& [chords, action] : commands) {
    for (const KeyChord& chord : chords) out.emplace_back(chord, action);
  }
  return out;
}

// The single place where state reaches the widgets. The view and the scaffold are refreshed
// together, so the subtitle's frame count and rate agree with the cards; callbacks and shortcuts
// are renewed along with them.
void AnimateScreen::rebuild() {
  EditorController& editor = this->editor();
  view_->setState(computeState());
  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Trình vẽ");
  // The back button leads to the editor, so it carries the editor's key rather than the generic one.
  frame.backKey = ScreenIds::navKey(ScreenIds::kMain);
  frame.onBack = guarded(this, &AnimateScreen::showFailure, [this] {
    stop();
    access_.backToEditor();
  });
  frame.title = QStringLiteral("Xưởng chuyển động");
  frame.subtitle = subtitleFor(editor.name(), editor.document().layerCount(), editor.document().frameCount(), fps());
  frame.notice = editor.notice();
  frame.shortcuts = shortcuts();
  scaffold_->setState(std::move(frame));
}

void AnimateScreen::showFailure(const QString& text) { showToast(this, text); }

}  // namespace quorvel
