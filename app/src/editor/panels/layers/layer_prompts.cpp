/*
 * Asks for a name in a text prompt and hands the answer to the controller some time later. Both
 * prompts fill in their options, call askText and pass its future to whenNamed, which checks again
 * that the controller is there before it applies anything. Nothing tested when a prompt opens is
 * taken to hold when it closes.
 */
#include "app/src/editor/panels/layers/layer_prompts.h"

#include <functional>

#include <QPointer>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"

namespace quorvel {

namespace {

std::optional<QString> checkLength(const QString& text) {
  // The size counts UTF-16 units: 40 pass, 41 get the message, and a character outside the basic
  // plane counts as two.
  if (text.size() > kLayerNameMax) return QStringLiteral("Tối đa 40 ký tự");
  return std::nullopt;
}

// Runs apply with the controller once the prompt answers with a name, when the controller still lives.
void whenNamed(const Future<std::optional<QString>>& answer, EditorController& controller,
               std::function<void(EditorController&, const QString&)> apply) {
  answer.whenDone(guarded(&controller, &EditorController::showNotice,
                          [target = QPointer<EditorController>(&controller),
                           apply = std::move(apply)](const Future<std::optional<QString>>& done) {
                            // The controller can be destroyed or disposed while the prompt is
                            // open, so both are tested before the name is used.
                            if (!target || target->isDisposed()) return;
                            const std::optional<QString>& name = done.result();
                            if (name) apply(*target, *name);
                          }));
}

}  // namespace

bool hasSelectedPixels(const EditorController& controller) {
  // The selection can be absent, so that is tested before its pixels.
  const auto& selection = controller.selection();
  return selection && !selection->isEmpty();
}

void askRenameNode(QWidget* context, EditorController& controller, const LayerNodePtr& node) {
  if (!node) return;
  AskTextOptions options;
  options.confirm = QStringLiteral("Đổi tên");
  options.initial = QString::fromStdString(node->name);
  options.validate = checkLength;
  const QString title = node->isGroup() ? QStringLiteral("Đổi tên nhóm") : QStringLiteral("Đổi tên lớp");
  // The lambda's shared pointer keeps the node alive while the prompt is open, but not in the
  // document, hence the containsNode test before the rename.
  whenNamed(askText(context, title, std::move(options)), controller,
            [node](EditorController& editor, const QString& name) {
              if (editor.document().containsNode(node)) editor.renameNode(node, name);
            });
}

void askExtractPart(QWidget* context, EditorController& controller) {
  if (!hasSelectedPixels(controller)) {
    controller.extractPart();
    return;
  }
  AskTextOptions options;
  options.confirm = QStringLiteral("Cắt ra lớp");
  options.hint = QStringLiteral("Tên bộ phận (vd. Tay phải)");
  options.initial = controller.nextLayerName(QStringLiteral("Bộ phận"));
  options.validate = checkLength;
  whenNamed(askText(context, QStringLiteral("Cắt bộ phận ra lớp"), std::move(options)), controller,
            [](EditorController& editor, const QString& name) { editor.extractPart(name); });
}

}  // namespace quorvel
