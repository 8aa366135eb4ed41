/*
 * Connects the timeline view to the editor controller and the player. Controller changes, playback
 * starts and stops, and range changes all lead to rebuild, which takes fresh runs and rows and
 * hands the view and scaffold a complete new state. User input comes back through the callbacks in
 * that state, which mostly edit the controller and let its change signal refresh the screen. Run
 * and row numbers in those callbacks index the lists of the latest rebuild, so they are checked
 * and the entry is copied where it must survive another one.
 */
#include "app/src/screens/timeline/timeline_screen.h"

#include <set>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/timeline/cel_menu.h"
#include "app/src/screens/timeline/timeline_player.h"
#include "app/src/screens/timeline/timeline_rows.h"
#include "app/src/screens/timeline/timeline_view.h"
#include "core/src/model/document.h"
#include "core/src/util/decimal.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_choice_menu.h"

namespace quorvel {

namespace {

const QString kAddTagError = QStringLiteral("Chỉ chữ, số, \"_\" hoặc \"-\" (tối đa 24)");
const QString kRenameError = QStringLiteral("Tên tag không hợp lệ");

// Builds a validator for the text prompt: no value means the name is accepted, otherwise the
// message to show. The message is captured by value because the prompt uses the rule after this
// function has returned.
std::function<std::optional<QString>(const QString&)> tagRule(const QString& error) {
  return [error](const QString& text) -> std::optional<QString> {
    if (AnimationTags::isValid(text.toStdString())) return std::nullopt;
    return error;
  };
}

}  // namespace

// The player, view and scaffold are all made before the first rebuild, which uses each of them.
// The change signal is connected only then, so no change can reach a half-built screen.
TimelineScreen::TimelineScreen(ProviderContainer& container, std::shared_ptr<EditorClock> clock, QWidget* parent)
    : QWidget(parent), access_(container, DemoDoc::timeline), container_(container) {
  setObjectName(QStringLiteral("timeline-screen"));
  access_.offerUndo(*this);
  TimelinePlayer::Hooks hooks;
  hooks.editor = [this] { return &access_.editor(); };
  // Asked again at each tick, so a newly chosen tag takes effect without restarting playback.
  hooks.bounds = [this] { return bounds(); };
  hooks.changed = [this] { rebuild(); };
  // A tick comes from a timer rather than a user action, so it gets its own boundary, which
  // reports to showFailure.
  hooks.run = [this](std::function<void()> tick) { runGuarded(this, &TimelineScreen::showFailure, std::move(tick)); };
  player_ = std::make_unique<TimelinePlayer>(std::move(clock), std::move(hooks));

  view_ = new TimelineView;
  auto* exportButton = new QvButton(QStringLiteral("Xuất hoạt ảnh"), QvButtonVariant::primary, QvButtonSize::small);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  exportButton->setOnPressed(guarded(this, &TimelineScreen::showFailure, [this] {
    // Playback ends before the route changes, so no tick goes on moving frames behind the export
    // screen.
    player_->stop();
    container_.read(routerProvider)->go(Locations::of(ScreenIds::kExport));
  }));
  ToolScaffold::Parts parts;
  parts.workspace = view_;
  parts.actions = {exportButton};
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);

  runGuarded(this, &TimelineScreen::showFailure, [this] {
    connect(&editor(), &EditorController::changed, this, guarded(this, &TimelineScreen::showFailure, [this] { rebuild(); }));
    rebuild();
  });
}

// The player goes first: its pending tick must not outlive what it reads.
TimelineScreen::~TimelineScreen() { player_.reset(); }

FrameComposites& TimelineScreen::composites() {
  // Created on first use and kept, so successive rebuilds ask the same object for their
  // composites.
  if (!frames_) frames_ = std::make_unique<FrameComposites>(editor());
  return *frames_;
}

// Reads the runs from the editor rather than from runs_, so the player gets the range as it is
// now, even before a rebuild.
PlayBounds TimelineScreen::bounds() {
  return PlayRules::bounds(editor().tagRanges(), selectedTag_, editor().document().frameCount());
}

void TimelineScreen::togglePlay() { player_->toggle(); }

void TimelineScreen::step(int delta) { player_->step(delta); }

void TimelineScreen::setRange(std::optional<QString> tag) {
  selectedTag_ = std::move(tag);
  // The selected tag belongs to this screen and not to the document, so no controller change would
  // refresh the view.
  rebuild();
}

QString TimelineScreen::hasTagToast(int frame, const QString& tag) {
  return QStringLiteral("Khung %1 đã có tag \"%2\"").arg(frame + 1).arg(tag);
}

// Adds a tag only to a frame that has none; a tagged frame gets a toast naming its tag instead.
void TimelineScreen::addTag() {
  EditorController& editor = this->editor();
  const int frame = editor.frame();
  const auto& tag = editor.document().frames[static_cast<std::size_t>(frame)]->tag;
  if (tag) {
    showToast(this, hasTagToast(frame, QString::fromStdString(*tag)));
    return;
  }
  AskTextOptions options;
  options.confirm = QStringLiteral("Thêm tag");
  options.hint = QStringLiteral("Tên tag (vd. jump)");
  options.validate = tagRule(kAddTagError);
  // The frame named in the prompt's title is the one tagged, wherever the current frame is by then.
  askText(this, QStringLiteral("Tag cho khung %1").arg(frame + 1), std::move(options))
      .whenDone(guarded(this, &TimelineScreen::showFailure, [this, frame](const Future<std::optional<QString>>& done) {
        const std::optional<QString> name = done.result();
        // No name means the prompt gave no answer, and the frame stays untagged.
        if (name) this->editor().tagFrames(frame, frame, *name);
      }));
}

QMenu* TimelineScreen::openTagMenu(int run, QPoint globalPos) {
  if (run < 0 || run >= static_cast<int>(runs_.size())) return nullptr;
  // A copy, because the menu answers later and a rebuild may have replaced runs_ by then.
  const TagRange range = runs_[static_cast<std::size_t>(run)];
  std::vector<QvMenuChoice> choices;
  for (const TagMenuEntry& entry : TagMenu::entries(range, editor().document().frameCount())) {
    // The menu carries plain integers; the callback casts the number back to the same enum.
    choices.push_back({entry.label, static_cast<int>(entry.choice)});
  }
  return QvChoiceMenu::open(window(), this, choices, globalPos, guarded(this, &TimelineScreen::showFailure, [this, range](std::optional<int> value) {
    if (value) chooseTag(range, static_cast<TagMenuChoice>(*value));
  }));
}

// Acts on the frames the run covered when the menu opened. For a run 3–6, growing gives frame 7
// the same name and shrinking clears frame 6.
void TimelineScreen::chooseTag(const TagRange& run, TagMenuChoice choice) {
  EditorController& editor = this->editor();
  const QString name = QString::fromStdString(run.tag);
  switch (choice) {
    case TagMenuChoice::rename: {
      AskTextOptions options;
      options.initial = name;
      options.validate = tagRule(kRenameError);
      askText(this, QStringLiteral("Đổi tên tag"), std::move(options))
          .whenDone(guarded(this, &TimelineScreen::showFailure, [this, run, name](const Future<std::optional<QString>>& done) {
            const std::optional<QString> renamed = done.result();
            // The selection is touched only when the frames were really renamed; a cancelled
            // prompt or a refused change leaves it alone.
            if (!renamed || !this->editor().tagFrames(run.start, run.end, *renamed)) return;
            // The range of play is found by name, so the selection must follow the rename or
            // playback would fall back to the whole document.
            if (selectedTag_ == name) setRange(*renamed);
          }));
      return;
    }
    case TagMenuChoice::grow:
      editor.tagFrames(run.end + 1, run.end + 1, name);
      return;
    case TagMenuChoice::shrink:
      editor.tagFrames(run.end, run.end, std::nullopt);
      return;
    case TagMenuChoice::remove:
      // The order matters: the tag is removed first, and the selection is cleared only if that
      // succeeded and this name was selected.
      if (editor.tagFrames(run.start, run.end, std::nullopt) && selectedTag_ == name) setRange(std::nullopt);
      return;
  }
}

void TimelineScreen::tapTag(int run) {
  if (run < 0 || run >= static_cast<int>(runs_.size())) return;
  // Must be a copy: setRange rebuilds and reassigns runs_ before range.start is read below.
  const TagRange range = runs_[static_cast<std::size_t>(run)];
  const QString name = QString::fromStdString(range.tag);
  player_->stop();
  // Tapping the selected name again clears it and returns to the whole document. Runs that share a
  // name count as the same selection.
  setRange(selectedTag_ == name ? std::nullopt : std::optional<QString>(name));
  editor().selectFrame(range.start);
}

void TimelineScreen::tapCel(int row, int frame) {
  if (row < 0 || row >= static_cast<int>(rowInfos_.size())) return;
  // Copied because selecting the frame can trigger a rebuild that replaces rowInfos_ while the row
  // is still needed.
  const LayerRowInfo info = rowInfos_[static_cast<std::size_t>(row)];
  EditorController& editor = this->editor();
  editor.selectFrame(frame);
  // A group has no leaf index of its own, so it is selected as a node and a layer by its index.
  if (info.node->isGroup()) editor.selectNode(info.node);
  else editor.selectLayer(editor.document().indexOfLayer(info.node));
}

// Returns null without opening anything for a row or frame out of range, for a group, or for a
// node the document does not list as a layer.
QMenu* TimelineScreen::openCelMenu(int row, int frame, QPoint globalPos) {
  if (row < 0 || row >= static_cast<int>(rowInfos_.size())) return nullptr;
  const LayerNodePtr node = rowInfos_[static_cast<std::size_t>(row)].node;
  const PixelDocument& document = editor().document();
  const int leaf = document.indexOfLayer(node);
  if (node->isGroup() || leaf < 0 || frame < 0 || frame >= document.frameCount()) return nullptr;
  std::vector<QvMenuChoice> choices;
  for (const CelMenuEntry& entry : CelMenu::entries(document, frame, leaf)) {
    choices.push_back({entry.label, static_cast<int>(entry.choice)});
  }
  // A menu with nothing to offer is not opened at all.
  if (choices.empty()) return nullptr;
  // The callback keeps the frame and leaf indices from the moment of opening, not the row, so
  // collapsing a group meanwhile does not redirect the choice.
  return QvChoiceMenu::open(window(), this, choices, globalPos,
                            guarded(this, &TimelineScreen::showFailure, [this, frame, leaf](std::optional<int> value) {
                              if (value) CelMenu::finish(editor(), frame, leaf, static_cast<CelMenuChoice>(*value));
                            }));
}

QString TimelineScreen::subtitleFor(const PixelDocument& document, const std::vector<TagRange>& runs) {
  // A set, because one name can have several runs: "walk", "idle", "walk" counts as 2 tags.
  std::set<std::string> names;
  for (const TagRange& run : runs) names.insert(run.tag);
  // Divided as a double to keep the fraction: 1250 ms gives "1.25".
  const std::string seconds = fixedDecimal(static_cast<double>(document.durationMs()) / 1000.0, 2);
  return QStringLiteral("%1 khung · %2 tag · tổng %3 s")
      .arg(document.frameCount())
      .arg(names.size())
      .arg(QString::fromStdString(seconds));
}

// Bundles the callbacks handed out with each state. They read the editor, the player and the row
// list when called, not when built, so they act on the current frame and rows.
TimelineActions TimelineScreen::actions() {
  // Wraps each callback so that a failure inside it is reported through showFailure.
  const auto boundary = [this](auto fn) { return guarded(this, &TimelineScreen::showFailure, std::move(fn)); };
  TimelineActions a;
  a.togglePlay = boundary([this] { togglePlay(); });
  a.step = boundary([this](int delta) { step(delta); });
  a.setMode = boundary([this](PlaybackMode mode) { editor().setPlayback(mode); });
  a.setDuration = boundary([this](int ms) { editor().setFrameDuration(editor().frame(), ms); });
  // The onion setters pass one value each and leave the other two arguments empty.
  a.setOnionBefore = boundary([this](int before) { editor().setOnion(before, std::nullopt, std::nullopt); });
  a.setOnionAfter = boundary([this](int after) { editor().setOnion(std::nullopt, after, std::nullopt); });
  a.setOnionOpacity = boundary([this](double opacity) { editor().setOnion(std::nullopt, std::nullopt, opacity); });
  a.duplicateFrame = boundary([this] { editor().duplicateFrame(); });
  a.removeFrame = boundary([this] { editor().removeFrame(); });
  a.addFrame = boundary([this] { editor().addFrame(); });
  a.selectFrame = boundary([this](int frame) {
    // Stopped first, otherwise the next tick would move on from the frame just picked.
    player_->stop();
    editor().selectFrame(frame);
  });
  a.moveFrame = boundary([this](int from, int to) { editor().moveFrame(from, to); });
  a.addTag = boundary([this] { addTag(); });
  a.tapTag = boundary([this](int run) { tapTag(run); });
  a.tagMenu = boundary([this](int run, QPoint at) { openTagMenu(run, at); });
  a.tapRow = boundary([this](int row) {
    if (row >= 0 && row < static_cast<int>(rowInfos_.size())) editor().selectNode(rowInfos_[static_cast<std::size_t>(row)].node);
  });
  a.toggleCollapsed = boundary([this](int row) {
    if (row < 0 || row >= static_cast<int>(rowInfos_.size())) return;
    const LayerNodePtr& node = rowInfos_[static_cast<std::size_t>(row)].node;
    // The cast is valid only after the isGroup check; toggling a layer row does nothing.
    // toggleOnion makes the opposite check for layers.
    if (node->isGroup()) editor().toggleCollapsed(std::static_pointer_cast<LayerGroup>(node));
  });
  a.toggleOnion = boundary([this](int row) {
    if (row < 0 || row >= static_cast<int>(rowInfos_.size())) return;
    const LayerNodePtr& node = rowInfos_[static_cast<std::size_t>(row)].node;
    if (node->isLayer()) editor().toggleOnionLayer(std::static_pointer_cast<Layer>(node));
  });
  a.tapCel = boundary([this](int row, int frame) { tapCel(row, frame); });
  a.celMenu = boundary([this](int row, int frame, QPoint at) { openCelMenu(row, frame, at); });
  return a;
}

// Gathers one complete snapshot for the view. It relies on runs_ having been refreshed just
// before, as rebuild does.
TimelineState TimelineScreen::computeState() {
  EditorController& editor = this->editor();
  const PixelDocument& document = editor.document();
  FrameComposites& frames = composites();
  TimelineState state;
  state.current = editor.frame();
  // Fills four lists in step, so index f means the same frame in the durations, tags, plain
  // composites and onion composites.
  for (int f = 0; f < document.frameCount(); ++f) {
    const Frame& frame = *document.frames[static_cast<std::size_t>(f)];
    state.durations.push_back(frame.durationMs);
    state.frameTags.push_back(frame.tag ? std::optional<QString>(QString::fromStdString(*frame.tag)) : std::nullopt);
    state.plain.push_back(frames.of(f));
    state.onion.push_back(frames.onion(f));
  }
  state.runs = runs_;
  state.selectedTag = selectedTag_;
  // Uses the same runs_ that the state carries, so the bounds and the drawn tag row agree.
  state.bounds = PlayRules::bounds(runs_, selectedTag_, document.frameCount());
  state.playing = player_->isPlaying();
  state.mode = document.playback;
  state.onionBefore = editor.onionBefore();
  state.onionAfter = editor.onionAfter();
  state.onionOpacity = editor.onionOpacity();
  state.onionOn = editor.onion();
  state.averageFps = editor.averageFps();
  state.rows = TimelineRows::of(editor);
  state.actions = actions();
  return state;
}

void TimelineScreen::rebuild() {
  EditorController& editor = this->editor();
  // Both lists are refreshed before computeState. The view's rows are read from the same
  // controller tree as rowInfos_, so a row number sent back by the view finds its node here.
  runs_ = editor.tagRanges();
  rowInfos_ = editor.layerRows();
  view_->setState(computeState());

  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Trình vẽ");
  frame.backKey = ScreenIds::kNavBack;
  frame.onBack = guarded(this, &TimelineScreen::showFailure, [this] {
    // Playback stops before leaving, so the editor is not handed over with frames still moving.
    player_->stop();
    access_.backToEditor();
  });
  frame.title = editor.name() + QStringLiteral(".qvl — timeline");
  frame.subtitle = subtitleFor(editor.document(), runs_);
  frame.notice = editor.notice();
  const auto boundary = [this](auto fn) { return guarded(this, &TimelineScreen::showFailure, std::move(fn)); };
  const auto play = boundary([this] { togglePlay(); });
  const auto back = boundary([this] { step(-1); });
  const auto ahead = boundary([this] { step(+1); });
  // Two keys share each action, and the step keys wrap inside the range of play just as the
  // buttons do, since both end in step.
  frame.shortcuts = {
      {KeyChord::plain(Qt::Key_Space), play},
      {KeyChord::plain(Qt::Key_Slash), play},
      {KeyChord::plain(Qt::Key_Comma), back},
      {KeyChord::plain(Qt::Key_Left), back},
      {KeyChord::plain(Qt::Key_Period), ahead},
      {KeyChord::plain(Qt::Key_Right), ahead},
  };
  // A command chord comes as a pair of key combinations; the loop below registers both with the
  // same action. The flag on the second Key_Z tells redo from undo.
  const std::pair<std::array<KeyChord, 2>, std::function<void()>> commands[] = {
      {KeyChord::command(Qt::Key_D), boundary([this] { this->editor().duplicateFrame(); })},
      {KeyChord::command(Qt::Key_Z), boundary([this] { this->editor().undo(); })},
      {KeyChord::command(Qt::Key_Z, true), boundary([this] { this->editor().redo(); })},
  };
  for (const auto& [chords, action] : commands) {
    for (const KeyChord& chord : chords) frame.shortcuts.emplace_back(chord, action);
  }
  // Moved in last, once the title, notice and shortcuts are complete; frame must not be used
  // afterwards.
  scaffold_->setState(std::move(frame));
}

// The common end of the boundaries above: the failure text appears as a toast on this screen.
void TimelineScreen::showFailure(const QString& text) { showToast(this, text); }

}  // namespace quorvel
