/*
 * Offers the actions the frame count allows, then applies the outcome once the menu has closed.
 * open builds the choices and hands a callback to the choice menu; the callback leads to finish,
 * which selects the frame before acting.
 */
#include "app/src/editor/panels/timeline/frame_menu.h"

#include <QPointer>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_choice_menu.h"

namespace quorvel {

std::vector<FrameMenuItem> FrameMenu::items(int frameCount) {
  std::vector<FrameMenuItem> out;
  if (frameCount < PixelDocument::kMaxFrames) out.push_back({QStringLiteral("Nhân bản khung"), FrameMenuChoice::duplicate});
  if (frameCount > 1) out.push_back({QStringLiteral("Xoá khung"), FrameMenuChoice::remove});
  return out;
}

QMenu* FrameMenu::open(EditorController& controller, int frame, QPoint globalPos, QWidget* window) {
  std::vector<QvMenuChoice> choices;
  for (const FrameMenuItem& item : items(controller.document().frameCount())) {
    // The enumerator travels as an int and is cast back in the callback.
    choices.push_back({item.label, static_cast<int>(item.choice)});
  }
  QPointer<EditorController> target(&controller);
  return QvChoiceMenu::open(window, &controller, choices, globalPos,
                            guarded(&controller, &EditorController::showNotice, [target, frame](std::optional<int> value) {
                              // A disposed controller can still exist as an object, so this is
                              // tested before finish touches it.
                              if (target->isDisposed()) return;
                              finish(*target, frame, value ? static_cast<FrameMenuChoice>(*value) : FrameMenuChoice::none);
                            }));
}

bool FrameMenu::finish(EditorController& controller, int frame, FrameMenuChoice choice) {
  // Runs for none as well, so dismissing the menu still selects the frame.
  controller.selectFrame(frame);
  if (choice == FrameMenuChoice::none || controller.frame() != frame) return false;
  if (choice == FrameMenuChoice::duplicate) return controller.duplicateFrame();
  return controller.removeFrame();
}

}  // namespace quorvel
