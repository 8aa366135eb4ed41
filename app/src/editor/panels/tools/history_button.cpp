/*
 * Gives EditorButton the look and action of undo or redo, chosen once by redo_. Each sync asks the
 * controller whether a step is available and installs or clears the tap handler; paintBox then
 * takes its colours from the resulting enabled state, so no separate flag is kept.
 */
#include "app/src/editor/panels/tools/history_button.h"

#include <QPainter>

#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/platform/target_platform.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kRadius = 10;
constexpr double kIconSize = 20;

}  // namespace

HistoryButton::HistoryButton(bool redo, QSizeF boxSize, bool boxed, QWidget* parent)
    : EditorButton(boxSize, parent), redo_(redo), boxed_(boxed) {
  setObjectName(redo_ ? QStringLiteral("rail-redo") : QStringLiteral("rail-undo"));
  const QString label = redo_ ? QStringLiteral("Làm lại") : QStringLiteral("Hoàn tác");
  setSemanticLabel(label);
  setTooltip(labelWithKey(label, redo_ ? EditorCommand::redo : EditorCommand::undo, keyNotationOf(currentTargetPlatform())));
  // Called here and not in the base constructor, because sync is virtual and reads redo_: both
  // this class and its fields must be in place first.
  startFollowing();
}

void HistoryButton::sync(EditorController& controller) {
  const bool can = redo_ ? controller.canRedo() : controller.canUndo();
  if (!can) {
    setOnTap(nullptr);  // repaints through the interaction change when it was enabled
    return;
  }
  // The handler holds the controller weakly and does nothing once it has been destroyed.
  QPointer<EditorController> target(&controller);
  const bool redo = redo_;
  setOnTap([target, redo] {
    if (!target) return;
    if (redo) {
      target->redo();
    } else {
      target->undo();
    }
  });
}

void HistoryButton::paintBox(QPainter& painter, const QRectF& box) {
  const QvInteraction state = interaction();
  if (boxed_) {
    // Hover changes the fill only on a boxed button that is enabled.
    const QColor fill(state.hovered && state.enabled ? QvColors::border : QvColors::raised);
    QvPainting::roundedBox(painter, box, kRadius, fill, QColor(QvColors::border));
  }
  paintCentredIcon(painter, box, redo_ ? QvIcons::redo() : QvIcons::undo(), kIconSize,
                   QColor(state.enabled ? QvColors::text : QvColors::textDisabled));
}

}  // namespace quorvel
