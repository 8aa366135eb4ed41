/*
 * Lays three widgets in one row at construction and afterwards changes nothing itself but the
 * title and the layer chip's label, which a scope follower rewrites from the controller. Commands
 * go the other way, through callbacks taken from the actions or through sheets opened with this
 * layout as their context. Both side parts are made alike: a content widget is parented to the
 * layout, filled, and then handed to a scroll area of fixed width.
 */
#include "app/src/editor/layouts/phone_landscape_layout.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/colors/palette_grid.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/layers.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"

namespace quorvel {

namespace {

// The controller counts frames from zero and the title from one, so frame() 0 of a document named
// "Cat" reads "Cat · khung 1".
QString titleOf(const EditorController& controller) {
  return controller.name() + QStringLiteral(" · khung ") + QString::number(controller.frame() + 1);
}

// With no active layer the name is empty and the result is the bare prefix, the same text the chip
// is built with.
QString layersLabel(const EditorController& controller) {
  const LayerPtr layer = controller.activeLayer();
  return QStringLiteral("Lớp · ") + (layer ? QString::fromStdString(layer->name) : QString());
}

}  // namespace

PhoneLandscapeLayout::PhoneLandscapeLayout(QWidget* stack, const EditorActions& actions, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("layout-phoneLandscape"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  rail_ = buildRail(actions);
  row->addWidget(rail_);
  canvasArea_ = compactCanvasArea(stack, this);
  // The canvas is the one item with a stretch factor, so it absorbs width changes: in a window 844
  // wide it gets 844 - 104 - 320 = 420.
  row->addWidget(canvasArea_, 1);
  column_ = buildColumn(actions);
  row->addWidget(column_);
}

QWidget* PhoneLandscapeLayout::buildRail(const EditorActions& actions) {
  // Built under the layout, so the buttons join the editor scope as they are made.
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 8, 0, 0);
  column->setSpacing(0);
  auto* home = new QvIconButton(QvIcons::chevronLeft(), QStringLiteral("Về thư viện"), content);
  home->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  home->setBodySize(44);
  home->setIconSize(22);
  home->setOnPressed(actions.onHome);
  column->addWidget(home, 0, Qt::AlignHCenter);
  column->addSpacing(4);
  for (EditorTool tool : kCompactTools) {
    column->addWidget(new ToolButton(tool, QSizeF(48, 46), true, content), 0, Qt::AlignHCenter);
    column->addSpacing(4);
  }
  column->addWidget(new HistoryButton(false, QSizeF(48, 44), false, content), 0, Qt::AlignHCenter);
  // Takes the spare height below the last button, which keeps the buttons packed at the top.
  column->addStretch(1);
  QScrollArea* scroll = quietScroll(content, Qt::Vertical);
  // quietScroll is given no parent, so the layout is made the owner of the area here.
  scroll->setParent(this);
  scroll->setObjectName(QStringLiteral("landscape-rail"));
  scroll->setFixedWidth(kRailWidth);
  return scroll;
}

QWidget* PhoneLandscapeLayout::buildColumn(const EditorActions& actions) {
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(0);

  auto* head = new QHBoxLayout;
  head->setSpacing(0);
  // Starts empty; the follower at the end of this method supplies the text.
  title_ = new QvElidedLine(QString(), QvType::mono12().withSize(13).withColor(QColor(QvColors::textMuted)), content);
  title_->setObjectName(QStringLiteral("landscape-title"));
  head->addWidget(title_, 1);
  auto* allTools = new QvButton(QStringLiteral("Tất cả"), QvButtonVariant::secondary, QvButtonSize::small, content);
  allTools->setObjectName(QStringLiteral("all-tools"));
  const auto open = allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::phoneLandscape));
  // Becomes null once the layout is destroyed, so a callback that outlives it does nothing instead
  // of using a dead pointer.
  QPointer<QWidget> self(this);
  allTools->setOnPressed([open, self] {
    if (self) open(self);
  });
  head->addWidget(allTools);
  head->addSpacing(8);
  auto* exportButton = new QvButton(QStringLiteral("Xuất"), QvButtonVariant::primary, QvButtonSize::small, content);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  // Copies the callback out of actions, which is a reference that may be gone by the time of a
  // press. An empty callback makes the press do nothing.
  exportButton->setOnPressed([go = actions.go] {
    if (go) go(Locations::of(ScreenIds::kExport));
  });
  head->addWidget(exportButton);
  column->addLayout(head);

  column->addSpacing(10);
  column->addWidget(new PaletteGrid(4, true, content));
  column->addSpacing(10);
  layersChip_ = new ToggleChip(QStringLiteral("Lớp · "), false, nullptr, QvIcons::layers(), 40, false, content);
  layersChip_->setObjectName(QStringLiteral("landscape-layers"));
  layersChip_->setOnTap([self] {
    if (self) showLayerSheet(self);
  });
  column->addWidget(layersChip_, 0, Qt::AlignLeft);
  column->addSpacing(10);
  frames_ = new FrameStrip(QSize(64, 44), false, false, content);
  column->addWidget(frames_);
  column->addStretch(1);
  // Registered after title_ and layersChip_ are assigned, because the callback dereferences both.
  // Keep that order when moving controls around.
  followScope(content, [this](EditorController& controller) {
    title_->setText(titleOf(controller));
    layersChip_->setLabel(layersLabel(controller));
  });

  QScrollArea* scroll = quietScroll(content, Qt::Vertical);
  scroll->setParent(this);
  scroll->setObjectName(QStringLiteral("landscape-column"));
  scroll->setFixedWidth(kColumnWidth);
  return scroll;
}

}  // namespace quorvel
