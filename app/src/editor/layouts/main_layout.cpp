/*
 * Arranges the editor as a top bar, a work row that takes the spare height, and a timeline bar.
 * The constructor goes from top to bottom and leaves the middle to buildWorkRow(), which reparents
 * the canvas stack into the canvas area and calls buildSidePanel() for the scrolling panels.
 * Widgets get their parent on creation, so that the panels can find the editor scope through it.
 * After construction the layout handles no events of its own.
 */
#include "app/src/editor/layouts/main_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/panels/colors/color_panel.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/options/canvas_overlay.h"
#include "app/src/editor/panels/options/options_bar.h"
#include "app/src/editor/panels/preview/preview_panel.h"
#include "app/src/editor/panels/timeline/timeline_bar.h"
#include "app/src/editor/panels/tools/tool_rail.h"
#include "app/src/editor/panels/top_bar/main_top_bar.h"
#include "app/src/editor/panels/transform_panel.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

namespace {

// The side panel's frame: the panel background with a divider line on its left edge.
class SidePanelFrame final : public QvScrollArea {
 public:
  // Never scrolls sideways, so the blocks have to fit the fixed panel width.
  explicit SidePanelFrame(QWidget* parent) : QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, parent) {
    viewport()->setAutoFillBackground(true);  // in the panel background, from the frame's palette
  }

 protected:
  // Painted on the viewport and not on the content, so the line stays at the left edge over the
  // full height while the panels scroll.
  void paintEvent(QPaintEvent* event) override {
    QvScrollArea::paintEvent(event);
    QPainter painter(viewport());
    painter.fillRect(QRect(0, 0, 1, viewport()->height()), QColor(QvColors::divider));
  }
};

}  // namespace

MainLayout::MainLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-main"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  topBar_ = new MainTopBar(actions, this);
  column->addWidget(topBar_);
  // The only stretch in the column: extra height goes to the work row, while the two bars keep
  // theirs.
  column->addWidget(buildWorkRow(stack), 1);
  timeline_ = new TimelineBar(this);
  column->addWidget(timeline_);
}

QWidget* MainLayout::buildWorkRow(QWidget* stack) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  rail_ = new ToolRail(kRailWidth, row);
  layout->addWidget(rail_);
  auto* work = new QWidget(row);
  auto* workColumn = new QVBoxLayout(work);
  workColumn->setContentsMargins(0, 0, 0, 0);
  workColumn->setSpacing(0);
  optionsBar_ = new OptionsBar(work);
  workColumn->addWidget(optionsBar_);
  canvasArea_ = new FillBox(work);
  canvasArea_->setObjectName(QStringLiteral("canvas-area"));
  workColumn->addWidget(canvasArea_, 1);
  // Likewise the work column alone takes extra width, between the rail and the side panel.
  layout->addWidget(work, 1);
  auto* overlay = new CanvasOverlay(canvasArea_);
  if (stack) {
    // Setting a parent hides a widget, so the stack must be shown again explicitly. A null stack
    // leaves the area with just the overlay.
    stack->setParent(canvasArea_);
    stack->show();
  }
  // The stack joined the area after the overlay and so lies above it until this call.
  overlay->raise();  // over the canvas, which it lets every pointer event through to
  sidePanel_ = buildSidePanel(row);
  layout->addWidget(sidePanel_);
  return row;
}

QScrollArea* MainLayout::buildSidePanel(QWidget* row) {
  // Parented before the panels are built: they find the editor scope through their ancestors.
  auto* scroll = new SidePanelFrame(row);
  scroll->setObjectName(QStringLiteral("side-panel"));
  scroll->setFixedWidth(kSidePanelWidth);
  // The viewport inherits this palette and fills itself with its Window colour, which is how the
  // surface colour gets behind the panels.
  QPalette palette = scroll->palette();
  palette.setColor(QPalette::Window, QColor(QvColors::surface));
  scroll->setPalette(palette);
  auto* content = new QWidget(scroll->viewport());
  scroll->setContent(content);
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(1, 0, 0, 0);  // clear of the divider line
  blocks->setSpacing(0);
  colorPanel_ = new ColorPanel(QMargins(20, 16, 20, 16), content);
  blocks->addWidget(colorPanel_);
  blocks->addWidget(new QvDivider(Qt::Horizontal, content));
  blocks->addWidget(new LayerPanel(QMargins(20, 14, 20, 12), false, std::nullopt, content));
  blocks->addWidget(new QvDivider(Qt::Horizontal, content));
  blocks->addWidget(new TransformPanel(QMargins(20, 14, 20, 14), content));
  blocks->addWidget(new QvDivider(Qt::Horizontal, content));
  blocks->addWidget(new PreviewPanel(QMargins(20, 14, 20, 16), kPreviewSize, content));
  // When the panel is taller than its blocks, the spare height collects here instead of spreading
  // them apart.
  blocks->addStretch(1);
  return scroll;
}

}  // namespace quorvel
