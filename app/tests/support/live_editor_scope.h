#pragma once
// One live editor for view tests: a controller over a document, its canvas view and image cache, and an
// editor scope holding them, so that panels and layout controls can be built inside it. The screen's
// run and go are recorded.

#include <memory>
#include <utility>
#include <vector>

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_colors.h"

namespace quorvel::test {

// Fills the widget with the panels' surface colour, so that screenshots show views as the editor does.
inline void paintSurface(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, QColor(QvColors::surface));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

struct LiveEditorScope {
  explicit LiveEditorScope(PixelDocumentPtr document, EditorController::Saver saver = {})
      : editor(std::move(document), 0, QStringLiteral("t"), std::move(saver)),
        images(std::make_shared<ControllerImageSource>(editor)),
        scope({&editor, &view, &images, {this, &LiveEditorScope::run}, {this, &LiveEditorScope::go}}) {
    paintSurface(scope);
  }

  void run(EditorCommand command) { commands.push_back(command); }
  void go(const QString& path) { paths.push_back(path); }

  EditorController editor;
  CanvasView view;
  EditorImages images;
  EditorScope scope;
  std::vector<EditorCommand> commands;
  QStringList paths;
};

}  // namespace quorvel::test
