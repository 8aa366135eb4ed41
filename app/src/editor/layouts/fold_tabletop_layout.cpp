/*
 * Lays out the editor around a horizontal fold, with viewing above and drawing and tools below.
 * The constructor builds both halves before it hands them to the FoldSplit. Upper positions its
 * children by hand in place() and fills the outer layout's preview_ and hinge_, so it has to exist
 * before syncHinge() runs. Tools swaps between two columns as its height or the palette size
 * changes. Taps reach the controller through scopeAction, and followScope callbacks bring the
 * controller's state back into the labels, selections and sizes.
 */
#include "app/src/editor/layouts/fold_tabletop_layout.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/pill_button.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/platform/window_layout_source.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kActionGap = 8;
// Fixed, so that undo and playback share the remaining width equally however long the layer label
// gets.
constexpr int kLayersWidth = 112;
// The preview column starts 76 below the top. The row of 44 px pills and the status beside it sit above
// it with a gap of 8, so that the full 360 px preview, its note and the hinge angle still fit an upper
// half of 500 px.
constexpr int kPreviewTop = 76;
// Counted upwards from the preview: with pills of 44 this is 76 - 8 - 44 = 24, and the status then
// starts at 36.
constexpr int kPillsTop = kPreviewTop - kActionGap - PillButton::kHeight;
constexpr int kStatusTop = kPillsTop + 12;  // beside the pills' labels

// The controller counts frames from 0 and the text from 1, so frame 2 of 8 reads "khung 3/8"
// during playback. While paused the total is left out and the pause is named instead.
QString statusText(const EditorController& controller) {
  const QString frame = QString::number(controller.frame() + 1);
  if (!controller.isPlaying()) return controller.name() + QStringLiteral(" · khung ") + frame + QStringLiteral(" · tạm dừng");
  return controller.name() + QStringLiteral(" · đang phát · khung ") + frame + QLatin1Char('/') +
         QString::number(controller.document().frameCount());
}

// Two rows of two tool buttons, each row followed by a gap of 8.
QWidget* toolGrid(double buttonHeight, QWidget* parent) {
  auto* grid = new QWidget(parent);
  auto* rows = new QVBoxLayout(grid);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  std::vector<std::pair<EditorTool, BigButton*>> buttons;
  for (int r = 0; r < 2; ++r) {
    // Made without a parent; addLayout below gives it to rows, which then owns it.
    auto* row = new QHBoxLayout;
    row->setSpacing(kActionGap);
    for (int c = 0; c < 2; ++c) {
      // Row and column give the index into kCompactTools: row 1, column 0 is entry 2. The two
      // loops therefore need at least four entries there.
      const EditorTool tool = kCompactTools[static_cast<size_t>(2 * r + c)];
      auto* button = new BigButton(EditorTools::label(tool), {}, false, false, buttonHeight, grid);
      button->setObjectName(QStringLiteral("rail-") + EditorTools::name(tool));
      // The tap only sets the tool on the controller; the highlight comes back through the
      // followScope callback below, so it also follows a tool chosen elsewhere.
      button->setOnTap(scopeAction(button, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
      row->addWidget(button, 1);
      buttons.emplace_back(tool, button);
    }
    rows->addLayout(row);
    rows->addSpacing(kActionGap);
  }
  // The list is captured by value because the callback outlives this function; the button pointers
  // in it stay owned by grid.
  followScope(grid, [buttons](EditorController& controller) {
    for (const auto& [tool, button] : buttons) button->setButtonSelected(controller.tool() == tool);
  });
  return grid;
}

// The layer index is counted from 0, so layer 1 of 3 reads "Lớp 2/3".
QString layersLabel(const EditorController& controller) {
  return QStringLiteral("Lớp ") + QString::number(controller.layer() + 1) + QLatin1Char('/') +
         QString::number(controller.document().layerCount());
}

// Undo, playback and the layer sheet.
QWidget* actionRow(double buttonHeight, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kActionGap);
  auto* undo = new BigButton(QStringLiteral("Hoàn tác"), {}, false, false, buttonHeight, row);
  undo->setObjectName(QStringLiteral("tabletop-undo"));
  auto* play = new BigButton(QStringLiteral("Phát xem trước"), {}, false, true, buttonHeight, row);
  play->setObjectName(QStringLiteral("tabletop-play"));
  play->setOnTap(scopeAction(play, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  // The label is a placeholder until the callback below writes the real layer numbers.
  auto* layers = new BigButton(QStringLiteral("Lớp 1/1"), {}, false, false, buttonHeight, row);
  layers->setObjectName(QStringLiteral("tabletop-layers"));
  layers->setFixedWidth(kLayersWidth);
  QPointer<BigButton> layersSelf(layers);
  // The button is passed on to the sheet, so the guard checks that it still exists when the action
  // runs.
  layers->setOnTap([layersSelf] {
    if (layersSelf) showLayerSheet(layersSelf);
  });
  layout->addWidget(undo, 1);
  layout->addWidget(play, 1);
  layout->addWidget(layers);
  // Made once and kept, so that the callback below can take the action away and give the same one
  // back as canUndo() changes.
  const std::function<void()> undoAction = scopeAction(undo, [](EditorScope& scope) { scope.controller().undo(); });
  followScope(row, [undo, play, layers, undoAction](EditorController& controller) {
    // Without a tap action the button is drawn disabled.
    undo->setOnTap(controller.canUndo() ? undoAction : std::function<void()>());
    play->setLabel(controller.isPlaying() ? QStringLiteral("Dừng xem trước") : QStringLiteral("Phát xem trước"));
    layers->setLabel(layersLabel(controller));
  });
  return row;
}

}  // namespace

// The upper half: the pills, the status, and the preview with its notes, placed from the top.
class FoldTabletopLayout::Upper final : public EdgeSurface {
 public:
  // Takes the outer layout by reference and writes its preview_ and hinge_ while the outer
  // constructor is still running; upper_ there is not set until this constructor returns.
  Upper(FoldTabletopLayout& layout, const EditorActions& actions, QWidget* parent)
      : EdgeSurface(QvColors::inset, {}, 0, parent), layout_(layout) {
    setObjectName(QStringLiteral("tabletop-upper"));
    pills_ = new QWidget(this);
    auto* row = new QHBoxLayout(pills_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The way home, which the other device layouts also give: the editor is never a dead end.
    row->addWidget(homeButton(actions, pills_));
    // The callback and the project id are copied into the lambda, so the tap does not depend on
    // the actions reference. The go callback may be empty, and then the tap does nothing.
    auto* unfold = new PillButton(QStringLiteral("Mở phẳng"), [go = actions.go, id = actions.projectId] {
      if (go) go(Locations::editor(id, ScreenIds::kFoldOpen));
    }, pills_);
    unfold->setObjectName(ScreenIds::navKey(ScreenIds::kFoldOpen));
    row->addWidget(unfold);
    auto* allTools = new PillButton(QStringLiteral("Tất cả công cụ"), {}, pills_);
    allTools->setObjectName(QStringLiteral("all-tools"));
    QPointer<QWidget> self(this);
    // The opener gets this whole upper half as its widget, not the pill, and is skipped once the
    // half is gone.
    allTools->setOnTap([open = allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::foldTabletop)), self] {
      if (self) open(self);
    });
    row->addWidget(allTools);

    status_ = new QvStyledText(QString(), QvType::mono12().withSize(13), this);
    status_->setObjectName(QStringLiteral("tabletop-status"));
    status_->setMaxLines(1);
    status_->setAlignment(Qt::AlignRight);
    // The smallest side is just a start; place() sets the real one from the height of this half.
    layout_.preview_ = new PreviewSquare(kMinPreview, 0, 16, this);
    note_ = new QvStyledText(kUpperNote, QvType::caption().withSize(13), this);
    note_->setAlignment(Qt::AlignHCenter);
    layout_.hinge_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)), this);
    layout_.hinge_->setObjectName(QStringLiteral("hinge-angle"));
    layout_.hinge_->setAlignment(Qt::AlignHCenter);
    layout_.hinge_->hide();
    // Joined after the other children exist, because place() touches the pills, the preview, the
    // note and the hinge line. A new status text can change its width, so it has to be placed
    // again.
    followScope(status_, [this](EditorController& controller) {
      status_->setText(statusText(controller));
      place();
    });
  }

  // Stacks the views from the top without a QLayout. Besides a resize, it must run after a text
  // change in the status or the hinge line, since their sizes come from their text. In a half 500
  // high the preview takes 360, from 76 to 436, and the note starts at 450.
  void place() {
    const int w = width();
    pills_->setGeometry(QRect(QPoint(20, kPillsTop), pills_->sizeHint()));
    // Keeps 20 pixels free at both sides; the inner max stops a half narrower than 40 from giving
    // a negative width. With w = 700 and a hint of 200 the status starts at 480.
    const int statusWidth = std::min(status_->sizeHint().width(), std::max(0, w - 40));
    status_->setGeometry(w - 20 - statusWidth, kStatusTop, statusWidth, status_->heightForWidth(statusWidth));
    PreviewSquare* preview = layout_.preview_;
    // The side has to be set first, as the centring and the y of the lines below read it back.
    preview->setSide(previewSideFor(height()));
    int y = kPreviewTop;
    preview->move((w - preview->side()) / 2, y);
    y += preview->side() + 14;
    const int noteHeight = note_->heightForWidth(w);
    note_->setGeometry(0, y, w, noteHeight);
    y += noteHeight + 4;
    layout_.hinge_->setGeometry(0, y, w, layout_.hinge_->heightForWidth(w));
  }

 protected:
  void resizeEvent(QResizeEvent*) override { place(); }

 private:
  FoldTabletopLayout& layout_;
  QWidget* pills_ = nullptr;
  QvStyledText* status_ = nullptr;
  QvStyledText* note_ = nullptr;
};

// The tool column: the full one while the height offered holds it, else the compact one that scrolls.
class FoldTabletopLayout::Tools final : public QWidget {
 public:
  explicit Tools(QWidget* parent) : QWidget(parent) {
    // The palette size decides how many rows the full column needs, so a palette that grows or
    // shrinks can switch the columns without any resize.
    followScope(this, [this](EditorController& controller) {
      paletteSize_ = static_cast<int>(controller.document().palette->colors().size());
      choose();
    });
  }

  QWidget* current() const { return current_; }

 protected:
  void resizeEvent(QResizeEvent*) override { choose(); }

 private:
  // Picks the column for the present height and rebuilds only when the choice changes; otherwise
  // the current column is just stretched to the new size. With 16 colours the full column needs
  // 406, so a height of 406 keeps it and 405 gives the compact one.
  void choose() {
    // A height not laid out yet cannot be compared: the full column until then.
    const bool compact = height() > 0 && height() < toolsHeightFor(paletteSize_);
    if (current_ && compact == compact_) {
      current_->setGeometry(rect());
      return;
    }
    compact_ = compact;
    QWidget* old = current_;
    current_ = compact ? buildCompact() : buildFull();
    current_->setGeometry(rect());
    current_->show();
    // The old column goes last, after its successor is in place and shown. On the first build old
    // is null.
    retire(old);
  }

  // The sizes here are the ones toolsHeightFor() adds up: buttons of 56, a gap of 6, palette cells
  // of 48 with gaps of 8. A change in one place needs the same change in the other, or the switch
  // to the compact column comes at the wrong height.
  QWidget* buildFull() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("tabletop-tools"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolGrid(56, column));
    layout->addSpacing(6);
    layout->addWidget(new BigPalette(4, 48, 8, column));
    // Takes up the spare height, which keeps the action row at the bottom edge.
    layout->addStretch(1);
    layout->addWidget(actionRow(56, column));
    return column;
  }

  // The actions come before the palette here, unlike in the full column: the grid takes 2 * (44 +
  // 8) = 104 and the actions 44, so both lie within the first 148 pixels and a long palette is
  // what scrolls away.
  QWidget* buildCompact() {
    // Parented to this column before its children are built, because they look for the editor
    // scope through their ancestors.
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolGrid(44, content));
    layout->addWidget(actionRow(44, content));
    layout->addSpacing(8);
    layout->addWidget(new BigPalette(8, 40, 8, content));
    layout->addStretch(1);
    QScrollArea* scroll = quietScroll(content, Qt::Vertical);
    scroll->setParent(this);
    scroll->setObjectName(QStringLiteral("tabletop-compact"));
    return scroll;
  }

  QWidget* current_ = nullptr;
  bool compact_ = false;
  int paletteSize_ = 0;
};

FoldTabletopLayout::FoldTabletopLayout(QWidget* stack, const EditorActions& actions, QWidget* parent)
    : QWidget(parent), actions_(actions) {
  setObjectName(QStringLiteral("layout-foldTabletop"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  QWidget* upper = buildUpper(actions);
  QWidget* lower = buildLower(stack);
  // False asks for a horizontal fold, which puts the first pane above and the second below.
  split_ = new FoldSplit(upper, lower, false, this);
  column->addWidget(split_);
  if (actions_.providers) {
    connect(&actions_.providers->read(windowLayoutProvider), &NotifierBase::changed, this, [this] { syncHinge(); });
  }
  // The connection reports later changes alone, so the angle known now is read here. It needs
  // hinge_, which buildUpper() has made.
  syncHinge();
}

// 300 gives 160, 200 is raised to 96 and 600 is held at 360. Of the 140 taken off, place() uses 76
// above the preview and 14 + 4 in gaps, which leaves 46 for the note and the hinge line.
int FoldTabletopLayout::previewSideFor(int upperHeight) { return std::clamp(upperHeight - 140, kMinPreview, kMaxPreview); }

int FoldTabletopLayout::toolsHeightFor(int paletteSize) {
  // Rounds up to whole rows of four: 16 colours make 4 rows and 17 make 5. Four rows need 192 + 24
  // + 134 + 56 = 406; an empty palette still needs 190 for the grid and the actions.
  const int rows = (std::max(paletteSize, 0) + 3) / 4;
  return 48 * rows + 8 * std::max(rows - 1, 0) + 134 + 56;
}

// The angle must be finite, as lround has no defined result for NaN or infinity; syncHinge()
// checks that first.
QString FoldTabletopLayout::hingeText(double degrees) {
  return QStringLiteral("Bản lề ") + QString::number(std::lround(degrees)) + QStringLiteral("°");
}

// Defined here because the header only declares Upper, and the conversion to QWidget needs the
// full class.
QWidget* FoldTabletopLayout::upperHalf() const { return upper_; }

// The result changes when Tools swaps its column, so ask again instead of keeping the pointer.
QWidget* FoldTabletopLayout::toolColumn() const { return tools_ ? tools_->current() : nullptr; }

QWidget* FoldTabletopLayout::buildUpper(const EditorActions& actions) {
  upper_ = new Upper(*this, actions, this);
  return upper_;
}

QWidget* FoldTabletopLayout::buildLower(QWidget* stack) {
  auto* lower = new EdgeSurface(QvColors::background, Qt::TopEdge, 2, this);
  lower->setObjectName(QStringLiteral("tabletop-lower"));
  lower_ = lower;
  auto* row = new QHBoxLayout(lower);
  row->setContentsMargins(18, 20, 20, 20);
  row->setSpacing(0);
  drawing_ = new SquareCanvasColumn(stack, lower);
  auto* pointer = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)), drawing_);
  pointer->setObjectName(QStringLiteral("tabletop-pointer"));
  pointer->setMaxLines(1);
  drawing_->addBelow(8, pointer);
  // The readout listens to the pulse alone: hovering rebuilds this one line.
  auto link = std::make_shared<NotifierLink>();
  followScope(pointer, [pointer, link](EditorController& controller) {
    QPointer<EditorController> target(&controller);
    const auto show = [pointer, target] {
      if (!target) return;
      const std::optional<PixelPoint>& cell = target->hover();
      // The cell's coordinates are shown as they are, with no 1 added, unlike frames and layers.
      pointer->setText(cell ? QStringLiteral("x ") + QString::number(cell->x) + QStringLiteral(" · y ") + QString::number(cell->y)
                            : QStringLiteral("chạm để vẽ"));
    };
    link->follow(&controller.pulse(), &EditorPulse::pinged, pointer, show);
    // The pulse tells of later moves, so the text is filled in once by hand.
    show();
  });
  // The stretches 46 and 49 divide what the margins and the gap leave: a width of 628 less 58 is
  // 570, which gives 276 to the canvas and 294 to the tools, unless a minimum size intervenes.
  row->addWidget(drawing_, 46);
  row->addSpacing(20);
  tools_ = new Tools(lower);
  row->addWidget(tools_, 49);
  return lower;
}

// Without providers, or with an angle that is missing or not finite, the line is emptied and
// hidden. The upper half is placed again afterwards because the line's height depends on its text.
void FoldTabletopLayout::syncHinge() {
  std::optional<double> angle;
  if (actions_.providers) angle = currentWindowLayout(actions_.providers->read(windowLayoutProvider).state()).hingeAngle();
  const bool shown = angle && std::isfinite(*angle);
  hinge_->setText(shown ? hingeText(*angle) : QString());
  hinge_->setVisible(shown);
  if (upper_) upper_->place();
}

}  // namespace quorvel
