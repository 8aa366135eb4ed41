/*
 * Assembles the open-fold editor as one replaceable widget tree. build() makes the top bar, the
 * canvas pane and the control panel for the current hand, joins the last two in a FoldSplit and
 * retires the previous tree; switching hands runs it again. The canvas stack, the actions and the
 * hand are kept as members and carried from tree to tree. Controller values reach the labels and
 * the colour box through followScope callbacks, while presses go to the controller, the actions or
 * setLeftHanded.
 */
#include "app/src/editor/layouts/fold_open_layout.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/pill_button.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "app/src/editor/panels/colors/color_box.h"
#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/tools/rail_tool.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The inset passed on is (146 - 128) / 2 = 9, and PreviewSquare takes it off both sides again to
// reach 128. Keep the difference even, or the integer division makes the picture one pixel larger.
constexpr int kPreviewBox = 146;
constexpr int kPreviewSize = 128;

// Names what the next press does, not the present state: while playing it offers to stop.
QString playLabel(bool playing) { return playing ? QStringLiteral("Dừng hoạt ảnh") : QStringLiteral("Phát hoạt ảnh"); }

// The primary colour: its box, its name, its hex text and the palette's name.
QWidget* colorRow(QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName(QStringLiteral("fold-color"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  auto* box = new ColorBox(QSize(52, 52), 10, row);
  layout->addWidget(box);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addStretch(1);
  auto* name = new QvElidedLine(QString(), QvType::bodySmall().withWeight(600).withColor(QColor(QvColors::textStrong)), row);
  name->setObjectName(QStringLiteral("fold-color-name"));
  auto* hex = new QvElidedLine(QString(), metaStyle(), row);
  hex->setObjectName(QStringLiteral("fold-color-hex"));
  texts->addWidget(name);
  texts->addWidget(hex);
  texts->addStretch(1);
  layout->addLayout(texts, 1);
  // The callback keeps bare pointers to the box and both lines, so they have to stay children of
  // the row it is registered with.
  followScope(row, [box, name, hex](EditorController& controller) {
    const Color primary = controller.primary();
    box->setColor(primary);
    name->setText(controller.colorName(primary));
    hex->setText(QString::fromStdString(Rgba::toHex(primary)) + QStringLiteral(" · ") +
                 QString::fromStdString(controller.document().palette->name()));
  });
  return row;
}

}  // namespace

FoldOpenLayout::FoldOpenLayout(QWidget* stack, EditorActions actions, QWidget* parent)
    : QWidget(parent), stack_(stack), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("layout-fold"));
  // Comes last because it reads stack_ and actions_; content_ is still null here, so the first
  // pass has no old tree to replace.
  build();
}

// Rebuilds instead of swapping two widgets, since the divider edges, the panel margins and the
// switch's label are fixed when the widgets are made. Pointers taken earlier from body(), rail()
// and the other getters go stale, so callers must fetch them again.
void FoldOpenLayout::setLeftHanded(bool leftHanded) {
  if (leftHanded == leftHanded_) return;
  leftHanded_ = leftHanded;
  build();
}

void FoldOpenLayout::build() {
  QWidget* old = content_;
  content_ = new QWidget(this);
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildTopBar(content_));
  // Each pane is built under the layout, so that its panels find the editor scope at once; the split
  // then takes them over. The new canvas pane takes the stack from the old one.
  QWidget* canvas = buildCanvasPane(content_);
  panel_ = buildPanel(content_);
  // The first widget goes before the fold: canvas then panel for the right hand, panel then canvas
  // for the left.
  body_ = leftHanded_ ? new FoldSplit(panel_, canvas, true, content_) : new FoldSplit(canvas, panel_, true, content_);
  column->addWidget(body_, 1);
  // content_ sits in no layout, so it is sized by hand, here because a hand switch need not bring
  // a resize. A child made under a visible parent also stays hidden until shown.
  content_->setGeometry(rect());
  content_->show();
  // The old tree goes last: until buildCanvasPane has run, the stack is still a child of it and
  // would share its fate.
  retire(old);
}

void FoldOpenLayout::resizeEvent(QResizeEvent*) {
  if (content_) content_->setGeometry(rect());
}

QWidget* FoldOpenLayout::buildTopBar(QWidget* parent) {
  // Home and the document on the first half, the actions on the second, each on its own surface, so that
  // a hinge runs between them.
  auto* start = new EdgeSurface(QvColors::surface, Qt::BottomEdge, 1, parent);
  auto* startRow = new QHBoxLayout(start);
  startRow->setContentsMargins(12, 0, 12, 1);
  startRow->setSpacing(0);
  addHomeAndTitle(startRow, actions_, 6, fileNameStyle().withSize(14), start);

  auto* end = new EdgeSurface(QvColors::surface, Qt::BottomEdge, 1, parent);
  auto* endRow = new QHBoxLayout(end);
  endRow->setContentsMargins(12, 0, 12, 1);
  endRow->setSpacing(0);
  endRow->addStretch(1);
  QPointer<FoldOpenLayout> self(this);
  // The label can be fixed here because each change of hand rebuilds the bar. The press reads
  // leftHanded_ when it happens, through a QPointer that turns null if the layout is destroyed.
  auto* hand = new PillButton(leftHanded_ ? QStringLiteral("Tay trái") : QStringLiteral("Tay phải"), [self] {
    if (self) self->setLeftHanded(!self->leftHanded_);
  }, end);
  hand->setObjectName(QStringLiteral("fold-hand"));
  endRow->addWidget(hand);
  endRow->addSpacing(8);
  endRow->addWidget(new HistoryButton(false, QSizeF(44, 44), false, end));
  endRow->addSpacing(8);
  auto* allTools = new QvButton(QStringLiteral("Tất cả công cụ"), QvButtonVariant::secondary, QvButtonSize::regular, end);
  allTools->setObjectName(QStringLiteral("all-tools"));
  allTools->setOnPressed([open = allToolsOpener(actions_, EditorLayouts::featureSheet(EditorLayout::fold)), self] {
    if (self) open(self);
  });
  endRow->addWidget(allTools);
  endRow->addSpacing(8);
  auto* exportButton = new QvButton(QStringLiteral("Xuất"), QvButtonVariant::primary, QvButtonSize::regular, end);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  // go is copied out of actions_, so the handler needs no live layout; when it is empty the press
  // does nothing.
  exportButton->setOnPressed([go = actions_.go] {
    if (go) go(Locations::of(ScreenIds::kExport));
  });
  endRow->addWidget(exportButton);

  auto* bar = new FoldSplit(start, end, true, parent);
  bar->setObjectName(QStringLiteral("fold-top-bar"));
  bar->setFixedHeight(kTopBarHeight);
  return bar;
}

QWidget* FoldOpenLayout::buildCanvasPane(QWidget* parent) {
  auto* pane = new EdgeSurface(QvColors::background, {}, 0, parent);
  pane->setObjectName(QStringLiteral("fold-canvas-pane"));
  canvasPane_ = pane;
  auto* row = new QHBoxLayout(pane);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // The rail keeps to the screen's outer edge, its divider line facing the canvas.
  auto* rail = new EdgeSurface(QvColors::surface, leftHanded_ ? Qt::LeftEdge : Qt::RightEdge, 1, pane);
  rail->setObjectName(QStringLiteral("fold-rail"));
  rail->setFixedWidth(kRailWidth);
  rail_ = rail;
  auto* tools = new QVBoxLayout(rail);
  tools->setContentsMargins(0, 12, 0, 12);
  tools->setSpacing(0);
  for (EditorTool tool : kCompactTools) {
    tools->addWidget(new RailTool(tool, QSizeF(52, 58), false, rail), 0, Qt::AlignHCenter);
    tools->addSpacing(6);
  }
  tools->addStretch(1);
  tools->addWidget(new ColorChip(44, rail), 0, Qt::AlignHCenter);

  auto* area = new QWidget(pane);
  auto* padding = new QVBoxLayout(area);
  padding->setContentsMargins(12, 12, 12, 12);
  drawing_ = new SquareCanvasColumn(stack_, area);
  // Views stack in the order they are added: the strip 16 under the canvas, the note 10 under the
  // strip. Their heights come off the square's side when the pane is short.
  drawing_->addBelow(16, new FrameStrip(QSize(72, 72), false, false, drawing_));
  auto* note = new QvStyledText(kCanvasNote, QvType::caption().withSize(12), drawing_);
  note->setObjectName(QStringLiteral("fold-note"));
  note->setAlignment(Qt::AlignHCenter);
  drawing_->addBelow(10, note);
  padding->addWidget(drawing_);

  // The stretch travels with the area: rail 0 then area 1 for the right hand, area 1 then rail 0
  // for the left. The rail keeps its fixed width and the canvas takes the rest.
  row->addWidget(leftHanded_ ? area : rail, leftHanded_ ? 1 : 0);
  row->addWidget(leftHanded_ ? rail : area, leftHanded_ ? 0 : 1);
  return pane;
}

QWidget* FoldOpenLayout::buildPanel(QWidget* parent) {
  // The thicker line faces the fold.
  auto* panel = new EdgeSurface(QvColors::surface, leftHanded_ ? Qt::RightEdge : Qt::LeftEdge, 2, parent);
  panel->setObjectName(QStringLiteral("fold-panel"));
  auto* frame = new QVBoxLayout(panel);
  // The margin of 2 matches the line's width and must be on the same side, or the content would
  // cover the line.
  frame->setContentsMargins(leftHanded_ ? 0 : 2, 0, leftHanded_ ? 2 : 0, 0);
  auto* content = new QWidget(panel);
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(20, 18, 20, 20);
  blocks->setSpacing(0);
  blocks->addWidget(colorRow(content));
  blocks->addSpacing(18);
  blocks->addWidget(new BigPalette(4, 48, 8, content));
  blocks->addSpacing(22);
  blocks->addWidget(new LayerPanel(QMargins(0, 0, 0, 0), false, std::nullopt, content));
  blocks->addSpacing(22);
  auto* group = new QHBoxLayout;
  group->setSpacing(16);
  group->addStretch(1);
  auto* preview = new PreviewSquare(kPreviewBox, (kPreviewBox - kPreviewSize) / 2, 12, content);
  group->addWidget(preview);
  auto* play = new QvButton(playLabel(false), QvButtonVariant::secondary, QvButtonSize::regular, content);
  play->setObjectName(QStringLiteral("fold-play"));
  play->setOnPressed(scopeAction(play, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  group->addWidget(play, 0, Qt::AlignVCenter);
  group->addStretch(1);
  blocks->addLayout(group);
  blocks->addStretch(1);
  // The press just toggles the controller; the text is set here from isPlaying(), so it also comes
  // right when playback was changed elsewhere.
  followScope(play, [play](EditorController& controller) { play->setLabel(playLabel(controller.isPlaying())); });
  frame->addWidget(quietScroll(content, Qt::Vertical));
  return panel;
}

}  // namespace quorvel
