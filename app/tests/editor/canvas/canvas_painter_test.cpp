// The canvas painter: the grid cut to visible lines and drawn only from zoom 6, the selection outline,
// the dragged rectangle, the hover footprint with its mirrors, the parts overlay and the placeholder
// before the first image. Probes render into an image and read pixels; the renders are saved beside the
// test binary for a look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "app/src/editor/canvas/canvas_painter.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "core/src/model/selection.h"
#include "design/src/qv_colors.h"

namespace quorvel {
namespace canvas_painter_test {

using test::smallDocument;

constexpr QRgb kBackground = 0xFF121212;

// Outlines are anti-aliased: a pixel on one is the outline's colour mixed with what lies below.
bool accentish(const QColor& c) { return c.blue() > 150 && c.blue() - c.red() > 60; }
bool purplish(const QColor& c) { return c.red() - c.green() > 40 && c.blue() - c.green() > 40; }
bool yellowish(const QColor& c) { return c.red() > 150 && c.red() - c.blue() > 50; }

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A controller, a view of area x area fitted to it, and an image cache whose first display is ready.
struct Scene {
  explicit Scene(PixelDocumentPtr document, QSizeF area = {240, 240}, bool upload = true)
      : editor(std::move(document), 0, "t"), area(area) {
    view.width = editor.document().width;
    view.height = editor.document().height;
    view.setViewport(area);
    if (upload) ready();
  }
  void ready() {
    const std::int64_t before = images.work().uploadsFinished;
    images.display();
    ASSERT_TRUE(test::waitUntil([&] { return images.work().uploadsFinished > before || !images.isUploading(); }));
  }
  QImage render(std::optional<QPointF> cursor = std::nullopt, bool hoverPreview = true) {
    QImage image(area.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    CanvasPainter(editor, view, images, cursor, hoverPreview).paint(painter, area);
    return image;
  }

  EditorController editor;
  CanvasView view;
  EditorImages images{std::make_shared<ControllerImageSource>(editor)};
  QSizeF area;
};

TEST(CanvasPainterTest, GridLinesAreTheVisibleInnerLinesOnly) {
  struct Case {
    const char* what;
    QRectF rect;
    double zoom;
    int width, height;
    QSizeF area;
    int vertical, horizontal;
  };
  const Case cases[] = {
      {"16 x 16 wholly in view", {20, 20, 160, 160}, 10, 16, 16, {200, 200}, 15, 15},
      {"512 x 512 at 64 in 2560 x 1440", {-1000, -500, 32768, 32768}, 64, 512, 512, {2560, 1440}, 41, 24},
      {"partly off to the right", {150, 0, 80, 80}, 10, 8, 8, {200, 200}, 4, 7},
      {"one cell has no inner line", {0, 0, 10, 10}, 10, 1, 1, {200, 200}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QLineF> lines = CanvasPainter::gridLines(c.rect, c.zoom, c.width, c.height, c.area);
    int vertical = 0;
    for (const QLineF& line : lines) {
      if (line.x1() == line.x2()) {
        vertical += 1;
        EXPECT_GT(line.x1(), c.rect.left());  // never the outer edges
        EXPECT_LT(line.x1(), c.rect.right());
        EXPECT_GE(line.y1(), 0);
        EXPECT_LE(line.y2(), c.area.height());
      }
    }
    EXPECT_EQ(vertical, c.vertical);
    EXPECT_EQ(static_cast<int>(lines.size()) - vertical, c.horizontal);
  }
}

TEST(CanvasPainterTest, SelectionEdgesOutlineTheMaskWithoutInnerSegments) {
  Selection one(3, 3);
  one.mask()[4] = 1;  // (1, 1)
  EXPECT_EQ(CanvasPainter::selectionEdges(one), (std::vector<PixelPoint>{
                                                    {1, 1}, {2, 1},  // top
                                                    {1, 2}, {2, 2},  // bottom
                                                    {1, 1}, {1, 2},  // left
                                                    {2, 1}, {2, 2},  // right
                                                }));
  Selection pair(3, 1);
  pair.mask() = {1, 1, 0};
  EXPECT_EQ(CanvasPainter::selectionEdges(pair).size(), 12u);  // six segments: none between the two
  EXPECT_TRUE(CanvasPainter::selectionEdges(Selection(4, 4)).empty());
  EXPECT_EQ(CanvasPainter::selectionEdges(Selection::all(4, 4)).size(), 2u * 16);
}

TEST(CanvasPainterTest, HoverSquaresCoverTheBrushAndItsMirrors) {
  Scene scene(smallDocument(32, 32), {320, 320}, false);
  scene.view.zoomTo(std::nullopt, 10);
  const QPointF o = scene.view.offset();
  scene.editor.setBrushSize(3);
  scene.editor.toggle(EditorFlag::symmetryX);
  scene.editor.toggle(EditorFlag::symmetryY);
  scene.editor.setHover(PixelPoint{10, 10});
  const std::vector<QRectF> squares = CanvasPainter::hoverSquares(scene.editor, scene.view);
  const std::vector<QRectF> expected{{o.x() + 90, o.y() + 90, 30, 30},
                                     {o.x() + 200, o.y() + 90, 30, 30},
                                     {o.x() + 90, o.y() + 200, 30, 30},
                                     {o.x() + 200, o.y() + 200, 30, 30}};
  EXPECT_EQ(squares, expected);
  scene.editor.setTool(EditorTool::fill);  // one cell whatever the brush
  EXPECT_EQ(CanvasPainter::hoverSquares(scene.editor, scene.view).front(), QRectF(o.x() + 100, o.y() + 100, 10, 10));
  scene.editor.setHover(std::nullopt);
  EXPECT_TRUE(CanvasPainter::hoverSquares(scene.editor, scene.view).empty());
}

TEST(CanvasPainterTest, TheGridShowsFromZoomSixButNotAtFive) {
  for (const double zoom : {5.0, 6.0}) {
    SCOPED_TRACE(zoom);
    Scene scene(smallDocument(16, 16), {200, 200});
    scene.view.zoomTo(std::nullopt, zoom);
    const QImage image = scene.render();
    image.save(shot(zoom == 6 ? "canvas_grid_zoom6.png" : "canvas_grid_zoom5.png"));
    const QPoint corner = scene.view.canvasRect().topLeft().toPoint();
    const int z = static_cast<int>(zoom);
    // Column z starts cell 1 (a checker cell); column z + 2 lies inside the same cell.
    const QColor onLine = image.pixelColor(corner + QPoint(z, 2));
    const QColor inside = image.pixelColor(corner + QPoint(z + 2, 2));
    if (zoom == 6) {
      EXPECT_LT(onLine.lightness(), inside.lightness());
    } else {
      EXPECT_EQ(onLine, inside);
    }
  }
}

TEST(CanvasPainterTest, BeforeTheFirstImageTheCanvasIsARaisedBoxWithItsBorder) {
  Scene scene(smallDocument(16, 16), {200, 200}, false);
  const QImage image = scene.render();
  const QRect canvas = scene.view.canvasRect().toRect();
  EXPECT_EQ(image.pixel(canvas.topLeft() + QPoint(5, 5)), QvColors::raised);
  const int y = canvas.top() + 5;
  EXPECT_TRUE(image.pixel(canvas.left() - 1, y) == QvColors::border || image.pixel(canvas.left(), y) == QvColors::border);
  EXPECT_EQ(image.pixel(2, 2), kBackground);
  scene.images.dispose();
}

TEST(CanvasPainterTest, TheSelectionIsOutlinedOnItsEdgesOnly) {
  Scene scene(smallDocument(16, 16), {200, 200});
  scene.view.zoomTo(std::nullopt, 10);
  scene.editor.setTool(EditorTool::selectRect);
  ASSERT_TRUE(scene.editor.beginStroke(5, 5));
  scene.editor.moveStroke(2, 8);
  // While dragging: the rectangle of cells 2..5 by 5..8.
  const QPointF o = scene.view.offset();
  QImage dragging = scene.render();
  dragging.save(shot("canvas_select_drag.png"));
  EXPECT_TRUE(accentish(dragging.pixelColor((o + QPointF(35, 50)).toPoint())));  // top edge
  EXPECT_TRUE(accentish(dragging.pixelColor((o + QPointF(60, 89)).toPoint())));  // right edge
  EXPECT_FALSE(accentish(dragging.pixelColor((o + QPointF(35, 65)).toPoint())));
  scene.editor.endStroke();

  const QImage selected = scene.render();
  selected.save(shot("canvas_selection.png"));
  EXPECT_TRUE(accentish(selected.pixelColor((o + QPointF(35, 50)).toPoint())));   // top edge
  EXPECT_TRUE(accentish(selected.pixelColor((o + QPointF(20, 65)).toPoint())));   // left edge
  EXPECT_TRUE(accentish(selected.pixelColor((o + QPointF(60, 85)).toPoint())));   // right edge
  EXPECT_FALSE(accentish(selected.pixelColor((o + QPointF(35, 65)).toPoint())));  // inside
  EXPECT_FALSE(accentish(selected.pixelColor((o + QPointF(35, 60)).toPoint())));  // between selected rows
  EXPECT_FALSE(accentish(selected.pixelColor((o + QPointF(75, 65)).toPoint())));  // outside
}

TEST(CanvasPainterTest, HoverSquaresAreWhiteThenPurple) {
  Scene scene(smallDocument(32, 32), {320, 320});
  scene.view.zoomTo(std::nullopt, 8);
  scene.editor.setBrushSize(3);
  scene.editor.toggle(EditorFlag::symmetryX);
  scene.editor.setHover(PixelPoint{4, 4});
  const QPointF o = scene.view.offset();
  const QImage image = scene.render(QPointF(250, 250));
  image.save(shot("canvas_hover.png"));
  // The hovered square starts at cell 3, its mirror at cell 26; sample the middle of each top edge.
  const QColor white = image.pixelColor((o + QPointF(3 * 8 + 12, 3 * 8)).toPoint());
  const QColor purple = image.pixelColor((o + QPointF(26 * 8 + 12, 3 * 8)).toPoint());
  EXPECT_GT(white.lightness(), 150);
  EXPECT_TRUE(purplish(purple));
  // Without the hover preview setting nothing is drawn there.
  const QImage plain = scene.render(std::nullopt, false);
  EXPECT_LT(plain.pixelColor((o + QPointF(3 * 8 + 12, 3 * 8)).toPoint()).lightness(), 100);
}

TEST(CanvasPainterTest, ThePartsOverlayBoundsTheActiveCel) {
  auto document = smallDocument(16, 16, DocumentOptions{.layerNames = std::vector<std::string>{"body", "arm"}});
  for (int x = 4; x < 8; ++x) document->buffer(0, 0)->set(x, 6, 0xFFFFFFFFu);
  document->layers()[0]->pivot = PixelPoint{5, 6};
  document->layers()[1]->pivot = PixelPoint{12, 2};  // another part's joint, at (125, 25)
  Scene scene(document, {200, 200});
  scene.view.zoomTo(std::nullopt, 10);
  scene.editor.setTool(EditorTool::pivot);
  const QPointF o = scene.view.offset();
  const QImage image = scene.render();
  image.save(shot("canvas_parts.png"));
  EXPECT_TRUE(yellowish(image.pixelColor((o + QPointF(70, 59)).toPoint())));  // bounds, top edge
  EXPECT_TRUE(yellowish(image.pixelColor((o + QPointF(79, 65)).toPoint())));  // bounds, right edge
  // The active joint sits on the centre of the pivot cell (55, 65), in the accent colour, radius 6.
  EXPECT_TRUE(accentish(image.pixelColor((o + QPointF(46, 65)).toPoint())));  // its cross reaches 10 out
  EXPECT_TRUE(accentish(image.pixelColor((o + QPointF(55, 59)).toPoint())));  // its circle
  // The other part's joint in the muted colour, radius 4: its cross reaches 8 out.
  const QColor muted = image.pixelColor((o + QPointF(118, 25)).toPoint());
  EXPECT_GT(muted.lightness(), 100);
  EXPECT_FALSE(accentish(muted));

  // The part-move tool draws the bounds and the active joint, not the other parts' joints.
  scene.editor.setTool(EditorTool::partMove);
  const QImage moving = scene.render();
  moving.save(shot("canvas_parts_move.png"));
  EXPECT_TRUE(yellowish(moving.pixelColor((o + QPointF(70, 59)).toPoint())));
  EXPECT_TRUE(accentish(moving.pixelColor((o + QPointF(46, 65)).toPoint())));
  EXPECT_LT(moving.pixelColor((o + QPointF(118, 25)).toPoint()).lightness(), 100);
}

TEST(CanvasPainterTest, AskForARepaintOnlyWhenSomethingItReadsIsAnother) {
  Scene scene(smallDocument(8, 8), {100, 100}, false);
  const CanvasPainter first(scene.editor, scene.view, scene.images, QPointF(3, 4), true);
  EXPECT_FALSE(CanvasPainter(scene.editor, scene.view, scene.images, QPointF(3, 4), true).shouldRepaint(first));
  EXPECT_TRUE(CanvasPainter(scene.editor, scene.view, scene.images, QPointF(3, 5), true).shouldRepaint(first));
  EXPECT_TRUE(CanvasPainter(scene.editor, scene.view, scene.images, QPointF(3, 4), false).shouldRepaint(first));
  CanvasView other;
  EXPECT_TRUE(CanvasPainter(scene.editor, other, scene.images, QPointF(3, 4), true).shouldRepaint(first));
  scene.images.dispose();
}

}  // namespace canvas_painter_test
}  // namespace quorvel
