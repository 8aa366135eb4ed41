#pragma once
// The menu of a frame tile: duplicate or delete that frame, on the design system's choice menu, so it is a
// popup awaited without a nested event loop: whatever ends it (a choice, a click elsewhere, Escape), the tile's frame becomes the
// current frame once it has closed, and then the chosen action runs on it, against the controller as
// it is at that moment.

#include <QPoint>
#include <QString>
#include <vector>

class QMenu;
class QWidget;

namespace quorvel {

class EditorController;

enum class FrameMenuChoice { none, duplicate, remove };

struct FrameMenuItem {
  QString label;
  FrameMenuChoice choice;
};

class FrameMenu {
 public:
  FrameMenu() = delete;

  // "Nhân bản khung" while a frame can be added, "Xoá khung" while more than one frame is left.
  static std::vector<FrameMenuItem> items(int frameCount);

  // Opens the menu of frame at globalPos (the pointer) and returns it; it deletes itself once closed.
  // The menu is a child of window, which must outlive it; the work after closing needs only the
  // controller and is dropped when the controller is gone by then.
  static QMenu* open(EditorController& controller, int frame, QPoint globalPos, QWidget* window);

  // What closing the menu does: selects frame, then duplicates or deletes it. The action runs only
  // when frame is the current frame after the selection (a frame that no longer exists must not hand
  // the action to another one). Returns the action's result; false when none ran.
  static bool finish(EditorController& controller, int frame, FrameMenuChoice choice);
};

}  // namespace quorvel
