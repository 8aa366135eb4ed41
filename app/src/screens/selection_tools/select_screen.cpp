/*
 * Connects the live editor with the rail, the workspace, the panel and the frame around them.
 * Input from the views and the shortcuts goes to the editor or to the drag helper; the editor's
 * change signal then queues a rebuild, which reads the controller again and hands the views fresh
 * states. A new tool or add mode rebuilds at once, while editor changes and hover are gathered
 * into one queued rebuild. The callbacks handed out run inside an exception boundary that reports
 * through toast().
 */
#include "app/src/screens/selection_tools/select_screen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_canvas/selection_outline.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/selection_tools/select_panel.h"
#include "app/src/screens/selection_tools/select_rail.h"
#include "app/src/screens/selection_tools/select_work.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr double kPanelWidth = 360;
constexpr int kPanelInset = 20;

}  // namespace

// Creates the views first and fills them last, because rebuild() writes into all of them.
SelectScreen::SelectScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), access_(container, DemoDoc::knight) {
  setObjectName(QStringLiteral("select-screen"));
  access_.offerUndo(*this);
  ants_ = new QVariantAnimation(this);
  // The phase runs from 0 to 1 in kAntsMs and then starts over without end. It is not started
  // here; followMotion() decides that.
  ants_->setStartValue(0.0);
  ants_->setEndValue(1.0);
  ants_->setDuration(kAntsMs);
  ants_->setLoopCount(-1);

  rail_ = new SelectRail;
  work_ = new SelectWork;
  panel_ = new SelectPanel;
  caption_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
  caption_->setObjectName(QStringLiteral("select-caption"));
  dropButton_ = new QvButton(QStringLiteral("Đặt xuống"), QvButtonVariant::primary, QvButtonSize::small);
  dropButton_->setObjectName(QStringLiteral("select-drop"));
  ToolScaffold::Parts parts;
  parts.workspace = work_;
  parts.panel = panel_;
  parts.rail = rail_;
  parts.actions = {caption_, dropButton_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);

  connect(QvMotion::notifier(), &QvMotion::changed, this, guarded(this, &SelectScreen::toast, [this] { followMotion(); }));
  // The drag helper has to exist before rebuild(), which hands it the controller and gives the
  // canvas callbacks that use it.
  runGuarded(this, &SelectScreen::toast, [this] {
    drag_ = std::make_unique<SelectDrag>(editor());
    followMotion();
    rebuild();
  });
}

// Defined here, where FrameComposites is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SelectScreen::~SelectScreen() = default;

// A paused animation keeps its current value, so the outline can still be drawn in its last
// position under reduced motion.
double SelectScreen::antsPhase() const { return ants_->currentValue().toDouble(); }

// Returns the composites of the present controller, making new ones when the controller was
// replaced. framesOf_ is a QPointer and turns null when its controller is destroyed, so a new
// controller at the same address is not mistaken for the old one.
FrameComposites& SelectScreen::composites() {
  if (!frames_ || framesOf_ != &editor()) {
    frames_ = std::make_unique<FrameComposites>(editor());
    framesOf_ = &editor();
  }
  return *frames_;
}

// Handles the three animation states apart, since Qt resumes only a paused animation and starts
// only a stopped one. If reduced motion is on when the screen opens, the ants stay stopped until
// the flag is cleared.
void SelectScreen::followMotion() {
  if (QvMotion::reduceMotion()) {
    // The ants stand still where they are.
    if (ants_->state() == QAbstractAnimation::Running) ants_->pause();
  } else if (ants_->state() == QAbstractAnimation::Paused) {
    // Continues from the phase where the ants were paused, so they do not jump.
    ants_->resume();
  } else if (ants_->state() == QAbstractAnimation::Stopped) {
    ants_->start();
  }
}

// Rebuilds at once, so the rail, the workspace and the canvas callbacks all know the new tool on
// return. Both the rail and the tool keys come through here.
void SelectScreen::setTool(SelectTool tool) {
  tool_ = tool;
  rebuild();
}

void SelectScreen::setAddMode(bool on) {
  addMode_ = on;
  rebuild();
}

void SelectScreen::escape() {
  EditorController& editor = this->editor();
  // Tested first because a selection can exist while its pixels float; the other order would
  // deselect instead of cancelling the float.
  if (editor.floatingActive()) {
    editor.cancelFloating();
  } else if (editor.selection()) {
    editor.deselect();
  } else {
    access_.backToEditor();
  }
}

// Composes the document name, the frame and the state of the selection. rebuild() also compares
// this text to decide whether the frame needs a new state, so anything added here makes the frame
// update more often.
QString SelectScreen::subtitle() {
  EditorController& editor = this->editor();
  QString status;
  const auto& selection = editor.selection();
  if (editor.floatingActive()) {
    // The size of the floating area comes from the selection's bounds; without any it reads 0×0.
    const OptionalBounds box = selection ? selection->bounds() : std::nullopt;
    status = QStringLiteral("vùng nổi ") + QString::number(box ? box->w : 0) + QStringLiteral("×") +
             QString::number(box ? box->h : 0);
  } else if (hasSelectedCells(editor)) {
    status = QString::number(selection->count()) + QStringLiteral(" px đã chọn");
  } else {
    status = QStringLiteral("chưa chọn");
  }
  // Frames count from 0 in the editor and from 1 for the user: index 0 is shown as "khung 1".
  return editor.name() + QStringLiteral(".qvl · khung ") + QString::number(editor.frame() + 1) + QStringLiteral(" · ") + status;
}

// Draws the outline of the selection and, during a drag, that of the box being pulled out.
// Everything is read at paint time, so a drag only has to ask the canvas for a repaint, without a
// rebuild.
void SelectScreen::paintOverlay(QPainter& painter, const DocTransform& transform) {
  EditorController& editor = this->editor();
  const double phase = antsPhase();
  if (const auto& selection = editor.selection()) paintSelectionOutline(painter, transform, *selection, phase);
  const SelectDrag& drag = *drag_;
  // Both ends must be known before there is a box to show.
  if (drag.anchor() && drag.dragEnd()) {
    const PixelDocument& document = editor.document();
    const Selection box = Selection::rect(document.width, document.height, drag.anchor()->x, drag.anchor()->y,
                                          drag.dragEnd()->x, drag.dragEnd()->y);
    paintSelectionOutline(painter, transform, box, phase);
  }
}

// Lists the keys with their actions. The frame keeps this list across many rebuilds, so the
// actions capture only the screen and fixed values and ask for editor() when they run; a captured
// controller could be replaced in the meantime. Unlike the panel's buttons, they are bound whether
// or not there is a selection.
ToolScaffold::Shortcuts SelectScreen::shortcuts() {
  const auto act = [this](auto fn) { return guarded(this, &SelectScreen::toast, std::move(fn)); };
  // Return and the keypad's Enter are different keys in Qt, so both are bound to dropping the
  // floating pixels; Backspace and Delete likewise share one action.
  ToolScaffold::Shortcuts keys{
      {KeyChord::plain(Qt::Key_Escape), act([this] { escape(); })},
      {KeyChord::plain(Qt::Key_Return), act([this] { editor().dropFloating(); })},
      {KeyChord::keypadKey(Qt::Key_Enter), act([this] { editor().dropFloating(); })},
      {KeyChord::plain(Qt::Key_Backspace), act([this] { editor().deleteSelection(); })},
      {KeyChord::plain(Qt::Key_Delete), act([this] { editor().deleteSelection(); })},
      {KeyChord::plain(Qt::Key_H, false, true), act([this] { editor().floatFlipH(); })},
      {KeyChord::plain(Qt::Key_V, false, true), act([this] { editor().floatFlipV(); })},
      {KeyChord::plain(Qt::Key_R, false, true), act([this] { editor().floatRotate90(); })},
      {KeyChord::plain(Qt::Key_O, false, true), act([this] { editor().floatOutline(); })},
  };
  // The tool keys come from the same table that builds the rail.
  for (const SelectToolInfo& info : SelectTools::all()) {
    const SelectTool tool = info.tool;
    keys.emplace_back(KeyChord::plain(info.key), act([this, tool] { setTool(tool); }));
  }
  // Rows are counted downwards, so up is -1 in y.
  const std::pair<Qt::Key, PixelPoint> steps[] = {
      {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
  for (const auto& [key, step] : steps) {
    // A named copy, because a structured binding cannot be captured by a lambda before C++20.
    const PixelPoint one = step;
    keys.emplace_back(KeyChord::plain(key), act([this, one] { editor().floatMove(one.x, one.y); }));
    // The same direction in larger steps: left, {-1, 0}, becomes a move by -8 cells in x.
    keys.emplace_back(KeyChord::plain(key, false, true),
                      act([this, one] { editor().floatMove(one.x * kShiftStep, one.y * kShiftStep); }));
  }
  const std::pair<std::array<KeyChord, 2>, std::function<void()>> commands[] = {
      {KeyChord::command(Qt::Key_C), act([this] { editor().copySelection(); })},
      {KeyChord::command(Qt::Key_X), act([this] { editor().cutSelection(); })},
      {KeyChord::command(Qt::Key_V), act([this] { editor().paste(); })},
      {KeyChord::command(Qt::Key_A), act([this] { editor().selectAll(); })},
      {KeyChord::command(Qt::Key_I, true), act([this] { editor().invertSelection(); })},
      {KeyChord::command(Qt::Key_Z), act([this] { editor().undo(); })},
      {KeyChord::command(Qt::Key_Z, true), act([this] { editor().redo(); })},
  };
  // Each command comes as two chords, and both get the same action.
  for (const auto& [chords, action] : commands) {
    for (const KeyChord& chord : chords) keys.emplace_back(chord, action);
  }
  return keys;
}

// Collects what the panel shows from the present controller. A missing action is what dims a
// button, so availability is decided here and not in the panel.
SelectPanelState SelectScreen::panelState(bool hasSelection) {
  const auto act = [this](auto fn) { return guarded(this, &SelectScreen::toast, std::move(fn)); };
  // An operation that needs a selection gets its action only while there is one.
  const auto needs = [&](auto fn) { return hasSelection ? std::function<void()>(act(std::move(fn))) : std::function<void()>(); };
  SelectPanelState state;
  // Paste and invert are offered without a selection; the other operations are not.
  state.selectionOps = {
      {QStringLiteral("select-op-copy"), QStringLiteral("Sao chép"), needs([this] { editor().copySelection(); })},
      {QStringLiteral("select-op-paste"), QStringLiteral("Dán"), act([this] { editor().paste(); })},
      {QStringLiteral("select-op-delete"), QStringLiteral("Xoá"), needs([this] { editor().deleteSelection(); })},
      {QStringLiteral("select-op-fill"), QStringLiteral("Tô màu"), needs([this] { editor().floatFill(); })},
      {QStringLiteral("select-op-invert"), QStringLiteral("Đảo vùng"), act([this] { editor().invertSelection(); })},
      {QStringLiteral("select-op-deselect"), QStringLiteral("Bỏ chọn"), needs([this] { editor().deselect(); })},
  };
  state.transformOps = {
      {QStringLiteral("select-op-flip-h"), QStringLiteral("Lật ngang"), needs([this] { editor().floatFlipH(); })},
      {QStringLiteral("select-op-flip-v"), QStringLiteral("Lật dọc"), needs([this] { editor().floatFlipV(); })},
      {QStringLiteral("select-op-rotate"), QStringLiteral("Xoay 90°"), needs([this] { editor().floatRotate90(); })},
      {QStringLiteral("select-op-scale-up"), QStringLiteral("Phóng ×2"), needs([this] { editor().floatScaleUp(); })},
      {QStringLiteral("select-op-scale-down"), QStringLiteral("Thu ½"), needs([this] { editor().floatScaleDown(); })},
      {QStringLiteral("select-op-outline"), QStringLiteral("Thêm viền"), needs([this] { editor().floatOutline(); })},
  };
  // Read back from the controller on every rebuild, so the slider follows the editor and holds no
  // angle of its own.
  state.angle = editor().floatingAngle();
  // Without a selection the callback stays empty and the slider has nothing to turn.
  if (hasSelection) state.onAngle = act([this](double degrees) { editor().floatRotateTo(degrees); });
  // The keys and glyphs are plain UTF-8 literals, converted here. The step is captured by value,
  // since the action outlives this call.
  const auto arrow = [&](const char* key, const char* text, const char* label, int dx, int dy) {
    return SelectArrow{QString::fromUtf8(key), QString::fromUtf8(text), QString::fromUtf8(label),
                       needs([this, dx, dy] { editor().floatMove(dx, dy); })};
  };
  // The order up, left, down, right is a rule shared with SelectPanel, which puts the first arrow
  // above the other three.
  state.arrows = {arrow("select-move-up", "↑", "Dịch lên", 0, -1), arrow("select-move-left", "←", "Dịch trái", -1, 0),
                  arrow("select-move-down", "↓", "Dịch xuống", 0, 1), arrow("select-move-right", "→", "Dịch phải", 1, 0)};
  const PixelDocument& document = editor().document();
  // A document without a palette of its own shows the sweetie16 colours.
  state.palette = (document.palette ? document.palette : Palettes::sweetie16())->colors();
  state.primary = editor().primary();
  state.onPrimary = act([this](Color color) { editor().setPrimary(color); });
  return state;
}

// However many changes arrive while one event is handled, a single rebuild follows: the first sets
// the flag and queues the call, the rest return here.
void SelectScreen::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  QMetaObject::invokeMethod(this, guarded(this, &SelectScreen::toast, [this] {
                              // A direct rebuild(), such as the one in setTool(), may have run in
                              // the meantime and cleared the flag; the queued call then has
                              // nothing left to do.
                              if (rebuildPending_) rebuild();
                            }),
                            Qt::QueuedConnection);
}

// Reads the controller and hands every view a complete state. The frame comes last and is often
// skipped.
void SelectScreen::rebuild() {
  // Cleared before the work starts, so that a change arriving during the rebuild queues another
  // one and is not lost.
  rebuildPending_ = false;
  EditorController& live = editor();
  if (live_ != &live) {
    // The first rebuild, or the session replaced the controller: follow the one there is now.
    if (live_) disconnect(live_, nullptr, this, nullptr);
    // From here on the drag helper and the change signal belong to this controller. If the old one
    // was already destroyed, live_ was null and there was nothing to disconnect.
    live_ = &live;
    drag_->setEditor(live);
    // Queued, not rebuilt on the spot: the signal may come from within a canvas callback that a
    // rebuild would replace.
    connect(&live, &EditorController::changed, this, [this] { scheduleRebuild(); });
  }
  const auto act = [this](auto fn) { return guarded(this, &SelectScreen::toast, std::move(fn)); };
  const bool hasSelection = hasSelectedCells(live);
  const bool floating = live.floatingActive();

  rail_->setState({tool_, act([this](SelectTool tool) { setTool(tool); })});

  SelectWorkState work;
  work.tool = tool_;
  work.addMode = addMode_;
  // Moving does not build a selection, so the workspace gets no add-mode action for that tool.
  if (tool_ != SelectTool::move) work.onAddMode = act([this](bool on) { setAddMode(on); });
  const PixelDocument& document = live.document();
  // The hovered cell may lie outside the document: with a width of 32, x 31 still shows its
  // position and x 32 shows dashes.
  const bool inside = hover_ && hover_->x >= 0 && hover_->y >= 0 && hover_->x < document.width && hover_->y < document.height;
  work.position = inside ? QStringLiteral("x ") + QString::number(hover_->x) + QStringLiteral(" · y ") + QString::number(hover_->y)
                         : QStringLiteral("x – · y –");
  DocCanvas::State& canvas = work.canvas;
  canvas.image = composites().of(live.frame());
  // Called during painting, where an exception must not travel through Qt's event handling, hence
  // the guard around it.
  canvas.overlay = [this](QPainter& painter, const DocTransform& transform) {
    runGuarded(this, &SelectScreen::toast, [&] { paintOverlay(painter, transform); });
  };
  // The animation also serves as the canvas's repaint source, which keeps the ants marching
  // without a rebuild.
  canvas.repaint = ants_;
  canvas.label = QStringLiteral("Canvas chọn vùng");
  // The drag's points live in the helper and not in the editor, so the canvas is told to repaint
  // here.
  canvas.onDown = act([this](PixelPoint cell) {
    drag_->down(cell, tool_);
    work_->canvas()->update();
  });
  canvas.onMove = act([this](PixelPoint cell) {
    drag_->move(cell, tool_);
    work_->canvas()->update();
  });
  // The release position is ignored; the drag ends with what it got from the presses and moves
  // before.
  canvas.onUp = act([this](PixelPoint) {
    drag_->up(tool_, addMode_);
    work_->canvas()->update();
  });
  canvas.onTap = act([this](PixelPoint cell) { drag_->tap(cell, tool_, addMode_); });
  canvas.onHover = act([this](std::optional<PixelPoint> cell) {
    // Pointer moves within one cell end here, so a rebuild is queued only when the cell changes.
    if (hover_ == cell) return;
    hover_ = cell;
    scheduleRebuild();
  });
  work_->setState(std::move(work));
  panel_->setState(panelState(hasSelection));

  caption_->setText(floating ? QStringLiteral("Đặt xuống để ghi vào lớp") : QStringLiteral("Chọn một vùng để biến đổi"));
  // The button has an action only while pixels float, in step with the caption above.
  dropButton_->setOnPressed(floating ? act([this] { editor().dropFloating(); }) : std::function<void()>());

  // The frame re-arranges its body on every new state, which moves the canvas and ends its hover: it
  // takes a state only when what it shows changed. Its actions read the screen when they run.
  const QString status = subtitle();
  // Everything that must follow each change has to stand above this return. Choosing another
  // primary colour, for example, alters neither the subtitle nor the notice and ends here, after
  // the panel was updated.
  if (framed_ && frameSubtitle_ == status && frameNotice_ == live.notice()) return;
  // Lets the first rebuild through regardless of the compared values; afterwards these three
  // fields record what the frame shows.
  framed_ = true;
  frameSubtitle_ = status;
  frameNotice_ = live.notice();
  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Trình vẽ");
  frame.backKey = ScreenIds::kNavBack;
  frame.onBack = act([this] { access_.backToEditor(); });
  frame.title = QStringLiteral("Chọn vùng & biến đổi");
  frame.subtitle = status;
  frame.notice = live.notice();
  frame.panelWidth = kPanelWidth;
  frame.panelPadding = QMargins(kPanelInset, kPanelInset, kPanelInset, kPanelInset);
  // Renewed only along with the frame, so a shortcut that depended on the present state would go
  // stale.
  frame.shortcuts = shortcuts();
  scaffold_->setState(std::move(frame));
}

void SelectScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
