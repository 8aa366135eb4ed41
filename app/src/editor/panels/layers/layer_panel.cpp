/*
 * Stacks the header, the tools, the bar for multiple picks and the row list into one column, in a
 * compact or a full form. The constructor builds the widgets once; followScope then hands the
 * controller to sync, which refreshes counts, buttons and rows from it. Widgets that belong to one
 * form stay null in the other, so sync tests them before use. User actions go the other way,
 * through handlers that reach the controller by the editor scope.
 */
#include "app/src/editor/panels/layers/layer_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_list.h"
#include "app/src/editor/panels/layers/layer_menu.h"
#include "app/src/editor/panels/layers/layer_rows.h"
#include "app/src/editor/panels/layers/layer_toolbar.h"
#include "app/src/editor/panels/layers/part_actions.h"
#include "app/src/platform/target_platform.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// "Bỏ chọn", lighter while hovered.
class ClearPickFace final : public QWidget {
 public:
  // Reads the hover state from the area that holds it as content, so the area must be there
  // whenever the face paints.
  explicit ClearPickFace(QvTapArea* area) : area_(area) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The size is fixed from the measured text plus 8 by 4 pixels, and the text is drawn uncut
    // inside it.
    setFixedSize(QvText::measure(QStringLiteral("Bỏ chọn"), QvType::caption()).toSize() + QSize(8, 4));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor color(area_->interaction().hovered ? QvColors::accentHover : QvColors::textMuted);
    QvText::draw(painter, rect(), QStringLiteral("Bỏ chọn"), QvType::caption(), color,
                 QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
  }

 private:
  QvTapArea* area_;
};

// Returned without a parent; the header's layout takes it over when it is added.
QvIconButton* headerButton(const QvIconDataPtr& icon, const QString& tooltip, const QString& key, double box,
                           double iconSize) {
  auto* button = new QvIconButton(icon, tooltip);
  button->setObjectName(key);
  button->setBodySize(box);
  button->setIconSize(iconSize);
  button->setColor(QColor(QvColors::textMuted));
  return button;
}

}  // namespace

LayerPanel::LayerPanel(QMargins insets, bool compact, std::optional<int> maxRows, QWidget* parent)
    : QWidget(parent), compact_(compact) {
  // The two forms carry different object names, so they can be told apart by lookup or style.
  setObjectName(compact ? QStringLiteral("layer-panel-compact") : QStringLiteral("layer-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(insets);
  column->setSpacing(0);
  column->addWidget(buildHeader());
  // Compact puts the part tools above the list; the full form has a toolbar there and its part
  // actions below the list.
  if (compact_) {
    partTools_ = new PartTools(this);
    column->addWidget(partTools_);
  } else {
    column->addSpacing(8);
    column->addWidget(new LayerToolbar(this));
    column->addSpacing(8);
  }
  column->addWidget(buildPickBar());
  // A given maxRows overrides the form's default number of rows shown before the list scrolls.
  list_ = new LayerList(compact_ ? kCompactExtent : kFullExtent, maxRows.value_or(compact_ ? kCompactRows : kFullRows),
                        compact_, this);
  column->addWidget(list_);
  if (!compact_) {
    column->addSpacing(5);
    partActions_ = new PartActions(this);
    column->addWidget(partActions_);
  }
  // Connected last, so that the widgets sync touches already exist whenever it is called.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

QWidget* LayerPanel::buildHeader() {
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("layer-header"));
  header->setFixedHeight(44);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(new QvSectionLabel(QStringLiteral("Lớp")), 0, Qt::AlignVCenter);
  count_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  count_->setObjectName(QStringLiteral("layer-count"));
  // The compact form gets larger buttons, 44 against 36, with icons to match.
  const double box = compact_ ? 44 : 36;
  const double icon = compact_ ? 18 : 15;
  // Only the compact header has its own add button, so add_ stays null in the full form. The count
  // also changes sides: beside the title here, at the right in the full form.
  if (compact_) {
    row->addSpacing(8);
    row->addWidget(count_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    add_ = headerButton(QvIcons::plus(), labelWithKey(QStringLiteral("Thêm lớp"), EditorCommand::addLayer, keyNotationOf(currentTargetPlatform())), QStringLiteral("layer-add"), box, icon);
    row->addWidget(add_);
  } else {
    row->addStretch(1);
    row->addWidget(count_, 0, Qt::AlignVCenter);
    row->addSpacing(4);
  }
  auto* group = headerButton(QvIcons::folderPlus(), QStringLiteral("Thêm nhóm"), QStringLiteral("layer-add-group"), box, icon);
  group->setOnPressed(scopeAction(group, [](EditorScope& scope) { scope.controller().addGroup(); }));
  row->addWidget(group);
  menu_ = headerButton(QvIcons::more(), QStringLiteral("Tuỳ chọn lớp"), QStringLiteral("layer-menu"), box, icon);
  menu_->setOnPressed(scopeAction(menu_, [this](EditorScope& scope) {
    EditorController& controller = scope.controller();
    // The menu opens for the active node at the button's lower left corner. The panel is passed as
    // context, so a choice made after the panel is gone is dropped.
    LayerMenu::open(controller, controller.activeNode(), menu_->mapToGlobal(QPoint(0, menu_->height())), this);
  }));
  row->addWidget(menu_);
  return header;
}

QWidget* LayerPanel::buildPickBar() {
  pickBar_ = new QWidget(this);
  pickBar_->setObjectName(QStringLiteral("layer-pick-bar"));
  auto* row = new QHBoxLayout(pickBar_);
  row->setContentsMargins(0, 0, 0, 4);
  row->setSpacing(0);
  pickCount_ = new QvStyledText(QString(), QvType::caption().withColor(QColor(QvColors::accent)));
  pickCount_->setObjectName(QStringLiteral("layer-pick-count"));
  row->addWidget(pickCount_, 0, Qt::AlignVCenter);
  row->addStretch(1);
  auto* clear = new QvTapArea;
  clear->setObjectName(QStringLiteral("layer-clear-pick"));
  clear->setSemanticLabel(QStringLiteral("Bỏ chọn nhiều"));
  clear->setBorderRadius(8);
  auto* face = new ClearPickFace(clear);
  clear->setContent(face);
  // The face does not see the area's state change by itself; without this link the hover colour
  // would not be repainted.
  connect(clear, &QvTapArea::interactionChanged, face, [face] { face->update(); });
  clear->setOnTap(scopeAction(clear, [](EditorScope& scope) { scope.controller().clearPicked(); }));
  row->addWidget(clear);
  // Hidden until sync finds more than one pick.
  pickBar_->hide();
  return pickBar_;
}

void LayerPanel::sync(EditorController& controller) {
  ++syncs_;
  const int leaves = controller.document().layerCount();
  // The full form also shows the limit, as in "3/" followed by kMaxLayers, while compact shows the
  // number alone.
  count_->setText(compact_ ? QString::number(leaves) + QStringLiteral(" lớp")
                           : QString::number(leaves) + QStringLiteral("/") + QString::number(PixelDocument::kMaxLayers) +
                                 QStringLiteral(" lớp"));
  if (add_) {
    if (controller.canAddLayer()) {
      // The handler is set only if the button is not enabled yet, so repeated syncs do not replace
      // it each time.
      if (!add_->isTapEnabled()) add_->setOnPressed(scopeAction(add_, [](EditorScope& scope) { scope.controller().addLayer(); }));
    } else {
      // Without a handler the button does nothing when pressed, which keeps a press from adding a
      // layer when canAddLayer says no.
      add_->setOnPressed(nullptr);
    }
  }
  controller.selectedNodes();  // drops picks that left the document
  // Read after the call above, so picks that have left the document are not counted.
  const int picked = static_cast<int>(controller.picked().size());
  // A single pick is the ordinary selection, so the bar appears from two upwards and its text is
  // left alone below that.
  pickBar_->setVisible(picked > 1);
  if (picked > 1) pickCount_->setText(QStringLiteral("Đã chọn ") + QString::number(picked));
  // The views are built anew on each sync; the list compares them row by row, so unchanged rows
  // are not repainted.
  list_->setRows(layerRowViews(controller, compact_));
  // At most one of these two exists, depending on the form.
  if (partActions_) partActions_->sync(controller);
  if (partTools_) partTools_->sync(controller);
}

}  // namespace quorvel
