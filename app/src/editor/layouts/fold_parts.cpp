/*
 * Building blocks for layouts on a folding phone, from the home button and file title to the pane
 * splitter, the canvas column and painted surfaces. FoldSplit asks foldLineIn for the fold in its
 * own coordinates and hands it to its base class as the hinge, again after each resize, move or
 * media query change. SquareCanvasColumn places its children by hand: the views below the canvas
 * claim their height first, and the square gets what is left.
 */
#include "app/src/editor/layouts/fold_parts.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_actions.h"
#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/fold_line.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/preview/frame_preview.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

QString sizeAndFrame(const EditorController& controller) {
  const PixelDocument& document = controller.document();
  // frame() counts from zero: a 32 by 32 document on frame 0 reads "32×32 · khung 1".
  return QString::number(document.width) + QStringLiteral("×") + QString::number(document.height) +
         QStringLiteral(" · khung ") + QString::number(controller.frame() + 1);
}

QWidget* homeButton(const EditorActions& actions, QWidget* parent) {
  auto* home = new QvIconButton(QvIcons::chevronLeft(), QStringLiteral("Quay lại"), parent);
  home->setBodySize(44);
  home->setIconSize(22);
  home->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  home->setOnPressed(actions.onHome);
  return home;
}

void addHomeAndTitle(QHBoxLayout* row, const EditorActions& actions, int gap, const QvTextStyle& nameStyle, QWidget* parent) {
  row->addWidget(homeButton(actions, parent));
  row->addSpacing(gap);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  names->addStretch(1);
  auto* name = new QvElidedLine(QString(), nameStyle, parent);
  name->setObjectName(QStringLiteral("file-name"));
  auto* meta = new QvElidedLine(QString(), metaStyle(), parent);
  meta->setObjectName(QStringLiteral("file-meta"));
  names->addWidget(name);
  names->addWidget(meta);
  names->addStretch(1);
  row->addLayout(names, 1);
  // Registered with name but also writes to meta, so the two must live equally long; here they
  // share a parent.
  followScope(name, [name, meta](EditorController& controller) {
    name->setText(controller.name());
    meta->setText(sizeAndFrame(controller));
  });
}

QRectF foldLineIn(const QWidget* widget, bool vertical) {
  QRectF line = foldLine(QvAdaptiveInfo::of(widget), vertical);
  // The metrics are those of the widget that hosts the nearest media query (the editor screen), else of
  // the window: the line is in that widget's coordinates.
  const QvMediaQuery* query = QvMediaQuery::nearest(widget);
  const QWidget* host = query ? qobject_cast<const QWidget*>(query->parent()) : widget->window();
  // mapTo needs an ancestor, hence the test; without such a host the line is returned unmoved. For
  // a fold at x = 400 and a widget 300 into the host, the line lands at 100.
  if (host && host != widget && host->isAncestorOf(widget)) line.translate(-QPointF(widget->mapTo(host, QPoint(0, 0))));
  return line;
}

FoldSplit::FoldSplit(QWidget* first, QWidget* second, bool vertical, QWidget* parent)
    : QvHingeSplit(first, second, std::nullopt, 0, parent), vertical_(vertical) {
  if (QvMediaQuery* query = QvMediaQuery::watch(this)) connect(query, &QvMediaQuery::changed, this, [this] { follow(); });
  follow();
}

void FoldSplit::resizeEvent(QResizeEvent*) { follow(); }

// The line is in the split's own coordinates, so moving the split shifts it even though the fold
// stays put.
void FoldSplit::moveEvent(QMoveEvent*) { follow(); }

void FoldSplit::follow() {
  const QRectF line = foldLineIn(this, vertical_);
  // The split rectangle spans the split across the fold: a zero-width line still splits side by side,
  // a zero-height one above and below.
  setHinge(vertical_ ? QRectF(line.left(), 0, line.width(), height()) : QRectF(0, line.top(), width(), line.height()));
}

SquareCanvasColumn::SquareCanvasColumn(QWidget* stack, QWidget* parent) : QWidget(parent) {
  area_ = new FillBox(this);
  area_->setObjectName(QStringLiteral("canvas-area"));
  if (stack) {
    stack->setParent(area_);
    // setParent hides a widget, so it has to be shown again.
    stack->show();
  }
}

// Nothing is laid out here: a view added after the column has its size waits for the next resize.
void SquareCanvasColumn::addBelow(int gap, QWidget* view) {
  view->setParent(this);
  below_.emplace_back(gap, view);
  view->show();
}

int SquareCanvasColumn::heightOf(QWidget* view, int width) const {
  return view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
}

// With 128 taken below, a 376×400 column gets min(376, 272) = 272 and a 376×676 one the full 376.
// The side stops at 0 when the views alone need more than the height.
int SquareCanvasColumn::sideFor(QSize size) const {
  int under = 0;
  for (const auto& [gap, view] : below_) under += gap + heightOf(view, size.width());
  return std::max(0, std::min(size.width(), size.height() - under));
}

void SquareCanvasColumn::resizeEvent(QResizeEvent*) {
  const int side = sideFor(size());
  area_->setGeometry((width() - side) / 2, 0, side, side);
  int y = side;
  for (const auto& [gap, view] : below_) {
    y += gap;
    // Must agree with sideFor, which measures at full width: views with height-for-width get that
    // width here too, and for the others heightOf ignores the width.
    const int w = view->hasHeightForWidth() ? width() : std::min(width(), view->sizeHint().width());
    const int h = heightOf(view, w);
    view->setGeometry((width() - w) / 2, y, w, h);
    y += h;
  }
}

PreviewSquare::PreviewSquare(int side, int inset, double radius, QWidget* parent)
    : QWidget(parent), inset_(inset), radius_(radius) {
  setSide(side);
}

void PreviewSquare::setSide(int side) {
  // Leaves the picture at least one pixel: an inset of 9 gives a side of 19 or more. Clamping
  // before the comparison keeps repeated small values from rebuilding the preview.
  side = std::max(side, 2 * inset_ + 1);
  if (side == side_) return;
  side_ = side;
  setFixedSize(side, side);
  // The preview takes its size on construction, so a new side means a new object; a kept pointer
  // to the old one is dead from here.
  delete preview_;
  const int size = side - 2 * inset_;
  preview_ = new FramePreview(size, this);
  preview_->setGeometry(inset_, inset_, size, size);
  preview_->show();
}

void PreviewSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, QColor(QvColors::inset),
                         QColor(QvColors::border));
}

EdgeSurface::EdgeSurface(QRgb color, Qt::Edges lines, int lineWidth, QWidget* parent)
    : QWidget(parent), color_(color), lines_(lines), lineWidth_(lineWidth) {}

void EdgeSurface::setLines(Qt::Edges lines) {
  lines_ = lines;
  update();
}

void EdgeSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The lines are painted over this fill, inside the widget, and reserve no layout space; owners
  // leave margins for them.
  painter.fillRect(rect(), QColor(color_));
  const QColor line(QvColors::divider);
  const int w = lineWidth_;
  if (lines_ & Qt::TopEdge) painter.fillRect(QRect(0, 0, width(), w), line);
  if (lines_ & Qt::BottomEdge) painter.fillRect(QRect(0, height() - w, width(), w), line);
  if (lines_ & Qt::LeftEdge) painter.fillRect(QRect(0, 0, w, height()), line);
  if (lines_ & Qt::RightEdge) painter.fillRect(QRect(width() - w, 0, w, height()), line);
}

}  // namespace quorvel
