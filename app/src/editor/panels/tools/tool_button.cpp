/*
 * Ties one button to one editor tool: a tap hands that tool to the controller, and sync compares
 * the controller's tool with the button's own. The selected flag links the two halves, since sync
 * writes it and paintBox reads it to pick the box and the ink. The constructor sets name, label
 * and tooltip before it starts following.
 */
#include "app/src/editor/panels/tools/tool_button.h"

#include <QPainter>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/platform/target_platform.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kRadius = 10;
constexpr double kIconSize = 22;
constexpr int kChosenLineAlpha = 0x73;  // 45 %

const QvTextStyle& letterText() {
  static const QvTextStyle style = QvType::mono15().withWeight(700);
  return style;
}

}  // namespace

QString ToolButton::keyFor(EditorTool tool) { return QStringLiteral("rail-") + EditorTools::name(tool); }

QString ToolButton::tooltipFor(EditorTool tool) {
  return labelWithKey(EditorTools::label(tool), EditorTools::command(tool), keyNotationOf(currentTargetPlatform()));
}

ToolButton::ToolButton(EditorTool tool, QSizeF boxSize, bool letter, QWidget* parent)
    : EditorButton(boxSize, parent), tool_(tool), letter_(letter) {
  setObjectName(keyFor(tool_));
  setSemanticLabel(EditorTools::label(tool_));
  setTooltip(tooltipFor(tool_));
  // A definite false, not an empty value, so the button has a selected state before the first
  // sync.
  setSelected(false);
  startFollowing();
}

void ToolButton::sync(EditorController& controller) {
  // The handler is renewed at each sync, so it holds the latest controller; the QPointer turns
  // null if that controller is destroyed, and a tap then does nothing.
  QPointer<EditorController> target(&controller);
  const EditorTool tool = tool_;
  setOnTap([target, tool] {
    if (target) target->setTool(tool);
  });
  const bool chosen = controller.tool() == tool_;
  if (chosen != isToolSelected()) {
    setSelected(chosen);
    repaintBox();
  }
}

void ToolButton::paintBox(QPainter& painter, const QRectF& box) {
  const bool chosen = isToolSelected();
  // Chosen wins over hovered, so pointing at the active tool leaves its tint as it is; a button
  // that is neither gets no box here.
  if (chosen) {
    QvPainting::roundedBox(painter, box, kRadius, QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha),
                           QvColors::withAlpha(QvColors::accent, kChosenLineAlpha));
  } else if (interaction().hovered) {
    QvPainting::roundedBox(painter, box, kRadius, QColor(QvColors::raised));
  }
  const QColor ink(chosen ? QvColors::accent : QvColors::text);
  if (letter_) {
    QvText::draw(painter, box, EditorTools::shortcutText(tool_, keyNotationOf(currentTargetPlatform())), letterText(), ink,
                 QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
    return;
  }
  paintCentredIcon(painter, box, EditorTools::icon(tool_), kIconSize, ink);
}

}  // namespace quorvel
