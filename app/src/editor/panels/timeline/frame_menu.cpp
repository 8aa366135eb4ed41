#include "app/src/editor/panels/timeline/frame_menu.h"

#include <memory>

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"

namespace quorvel {

std::vector<FrameMenuItem> FrameMenu::items(int frameCount) {
  std::vector<FrameMenuItem> out;
  if (frameCount < PixelDocument::kMaxFrames) {
    out.push_back({QStringLiteral("Nhân bản khung"), QStringLiteral("dup"), FrameMenuChoice::duplicate});
  }
  if (frameCount > 1) out.push_back({QStringLiteral("Xoá khung"), QStringLiteral("del"), FrameMenuChoice::remove});
  return out;
}

QMenu* FrameMenu::open(EditorController& controller, int frame, QPoint globalPos, QWidget* window) {
  auto* menu = new QMenu(window);
  // The theme styles every menu as it is polished; the frame menu sits on the raised surface instead.
  menu->ensurePolished();
  menu->setStyleSheet(menu->styleSheet() + QStringLiteral(" QMenu { background-color: %1; }")
                                               .arg(QColor(QvColors::raised).name(QColor::HexRgb)));
  for (const FrameMenuItem& item : items(controller.document().frameCount())) {
    QAction* action = menu->addAction(item.label);
    action->setData(item.value);
  }

  // QMenu hides itself before it announces the chosen action, so the choice is read one turn of the
  // event loop after the menu has started to close.
  auto choice = std::make_shared<FrameMenuChoice>(FrameMenuChoice::none);
  QObject::connect(menu, &QMenu::triggered, menu, [choice](QAction* action) {
    const QString value = action->data().toString();
    *choice = value == QStringLiteral("dup") ? FrameMenuChoice::duplicate
              : value == QStringLiteral("del") ? FrameMenuChoice::remove
                                                : FrameMenuChoice::none;
  });
  QPointer<EditorController> target(&controller);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, target, frame, choice] {
    // Not every way of closing a popup closes it as a window: the menu goes here, once it has
    // announced its choice.
    menu->deleteLater();
    if (!target) return;
    QTimer::singleShot(0, target.data(),
                       guarded(target.data(), &EditorController::showNotice, [target, frame, choice] {
                         if (!target->isDisposed()) finish(*target, frame, *choice);
                       }));
  });
  menu->popup(globalPos);
  return menu;
}

bool FrameMenu::finish(EditorController& controller, int frame, FrameMenuChoice choice) {
  controller.selectFrame(frame);
  if (choice == FrameMenuChoice::none || controller.frame() != frame) return false;
  if (choice == FrameMenuChoice::duplicate) return controller.duplicateFrame();
  return controller.removeFrame();
}

}  // namespace quorvel
