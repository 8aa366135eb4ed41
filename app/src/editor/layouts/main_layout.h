#pragma once
// The tablet-landscape arrangement of the editor, and for now the one every other layout falls back to:
// a top bar with the home button, the document's file name, its summary and the save status, and under
// it the canvas stack filling the rest. Panels join it around the canvas.

#include <QWidget>

#include "app/src/editor/layouts/editor_actions.h"
#include "app/src/editor/controller/save_status.h"

namespace quorvel {

class EditorController;

class MainLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTopBarHeight = 56;

  // Must be built under an editor scope (parent given). Takes the stack as its child; the stack is handed
  // on to the next layout before this one goes.
  MainLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  QWidget* canvasArea() const { return canvasArea_; }

  // The colour of the save-status dot.
  static QColor saveDotColor(SaveStatus status);
  // "32 × 32 · 4 khung · Sweetie 16".
  static QString meta(const EditorController& controller);

 private:
  QWidget* canvasArea_ = nullptr;
};

}  // namespace quorvel
