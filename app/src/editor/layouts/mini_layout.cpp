/*
 * Arranges the editor for a small screen: a compact top bar, the canvas with a floating tool rail
 * over it, and a strip with palette, frames and playback below. The rail and the layers popover
 * are children of CanvasBox, which has no QLayout and positions them by object name in arrange().
 * That method runs on a resize and has to be called by hand whenever a floating child is added.
 * The top bar's layers button leads to flipLayers(), which builds the popover on opening and drops
 * it on closing.
 */
#include "app/src/editor/layouts/mini_layout.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/colors/palette_strip.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/editor/panels/top_bar/compact_top_bar.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kCardRadius = 14;
constexpr int kPreviewSide = 144;

// The look the floating rail and the popover share: a panel-coloured card with a grey border and a drop
// shadow.
class FloatingCard : public QWidget {
 public:
  explicit FloatingCard(QWidget* parent) : QWidget(parent) {
    // The effect belongs to the widget once set, and a widget holds one effect at a time, so a
    // later setGraphicsEffect would delete this shadow.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 115));
    shadow->setOffset(0, 6);
    shadow->setBlurRadius(20);
    setGraphicsEffect(shadow);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of a 1-pixel border in the middle of the edge pixels;
    // on whole coordinates antialiasing would smear it over two.
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius,
                           QColor(QvColors::surface), QColor(QvColors::border));
  }
};

// The four drawing tools (their shortcut letters) over the colour chip.
QWidget* floatingRail(QWidget* parent) {
  auto* rail = new FloatingCard(parent);
  // CanvasBox::arrange() finds the rail by this name; under another name it would be raised but
  // never positioned.
  rail->setObjectName(QStringLiteral("floating-rail"));
  auto* column = new QVBoxLayout(rail);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(0);
  for (EditorTool tool : kCompactTools) {
    column->addWidget(new ToolButton(tool, QSizeF(48, 48), true, rail));
    column->addSpacing(6);
  }
  column->addWidget(new ColorChip(48, rail));
  // Holds the rail at its size hint, the same size arrange() gives it. With items of 48 that is 60
  // wide and 6 + 4 * (48 + 6) + 48 + 6 = 276 high.
  column->setSizeConstraint(QLayout::SetFixedSize);
  return rail;
}

// The frame preview's box: rounded, bordered, its content clipped to it.
class PreviewBox final : public QWidget {
 public:
  explicit PreviewBox(QWidget* parent) : QWidget(parent) { setFixedSize(kPreviewSide, kPreviewSide); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, QColor(QvColors::inset),
                           QColor(QvColors::border));
  }
  void resizeEvent(QResizeEvent*) override {
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
    setMask(QRegion(clip.toFillPolygon().toPolygon()));
  }
};

// The current frame (three by three while tiled) over the compact layer panel ("layers-popover").
QWidget* layersPopover(QWidget* parent) {
  auto* card = new FloatingCard(parent);
  // Also looked up by arrange(), which puts the card in the top-right corner.
  card->setObjectName(QStringLiteral("layers-popover"));
  card->setFixedWidth(MiniLayout::kPopoverWidth);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(0);
  auto* box = new PreviewBox(card);
  auto* image = new FrameImage(0, false, 6, box);
  image->setObjectName(QStringLiteral("popover-preview"));
  // One pixel in from each side, so the image is 142 by 142 in the box of 144.
  image->setGeometry(1, 1, kPreviewSide - 2, kPreviewSide - 2);
  column->addWidget(box, 0, Qt::AlignHCenter);
  column->addSpacing(12);
  column->addWidget(new LayerPanel(QMargins(), true, std::nullopt, card));
  // Tied to the card, so the preview follows the current frame and the tiling for as long as the
  // popover exists.
  followScope(card, [image](EditorController& controller) {
    image->setFrame(controller.frame());
    image->setTiled(controller.flag(EditorFlag::tiled));
  });
  return card;
}

}  // namespace

// The canvas stack over the whole area, the rail centred on the left, the popover in the top-right corner.
class MiniLayout::CanvasBox final : public QWidget {
 public:
  // The stack may be null. A given one is reparented, which hides it, so it needs the explicit
  // show.
  CanvasBox(QWidget* stack, QWidget* parent) : QWidget(parent), stack_(stack) {
    setObjectName(QStringLiteral("canvas-area"));
    if (stack) {
      stack->setParent(this);
      stack->show();
    }
  }

  // Gives the stack the whole area and sets the floating children over it. A direct child with any
  // other name keeps its geometry and is merely raised.
  void arrange() {
    if (stack_) stack_->setGeometry(rect());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child == stack_) continue;
      const QSize hint = child->sizeHint();
      if (child->objectName() == QStringLiteral("floating-rail")) {
        // Centred by height: in an area 600 high, a rail of 276 starts at 162.
        child->setGeometry(kEdge, (height() - hint.height()) / 2, hint.width(), hint.height());
      } else if (child->objectName() == QStringLiteral("layers-popover")) {
        // The local name hides the method, hence this->height(). The popover is cut to the area
        // less an edge above and below, and the inner max keeps a very low area from giving a
        // negative height.
        const int height = std::min(hint.height(), std::max(0, this->height() - 2 * kEdge));
        child->setGeometry(width() - kEdge - kPopoverWidth, kEdge, kPopoverWidth, height);
      }
      // Raised in the order of the child list, so the stack ends up at the bottom and a popover
      // created after the rail lies above it.
      child->raise();
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override { arrange(); }

 private:
  // Becomes null if the stack is destroyed elsewhere, and arrange() then skips it.
  QPointer<QWidget> stack_;
};

MiniLayout::MiniLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-mini"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CompactTopBar::Options options;
  options.layersButton = true;
  QPointer<MiniLayout> self(this);
  // The top bar keeps this callback, so it checks that the layout still exists before using it.
  options.onLayers = [self] {
    if (self) self->flipLayers();
  };
  topBar_ = new CompactTopBar(actions, options, allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::mini)),
                              this);
  column->addWidget(topBar_);
  canvasArea_ = new CanvasBox(stack, this);
  column->addWidget(canvasArea_, 1);
  rail_ = floatingRail(canvasArea_);
  rail_->show();
  // The rail was added after the canvas box was built, and adding a child sends no resize, so it
  // is positioned by hand.
  canvasArea_->arrange();
  column->addWidget(buildBottomStrip());
}

QWidget* MiniLayout::canvasArea() const { return canvasArea_; }

// Switches the popover: popover_ is non-null exactly while layersOpen_ is true, and the closing
// branch relies on that when it uses the pointer unchecked.
void MiniLayout::flipLayers() {
  layersOpen_ = !layersOpen_;
  if (layersOpen_) {
    popover_ = layersPopover(canvasArea_);
    // A child added to a parent that is already visible stays hidden until it is shown.
    popover_->show();
  } else {
    // Later: the press that closes it may come from inside it one day.
    popover_->hide();
    popover_->deleteLater();
    // Cleared at once, as the card itself lives on, hidden, until the event loop deletes it. The
    // arrange() below can therefore still meet it among the children.
    popover_ = nullptr;
  }
  canvasArea_->arrange();
}

QWidget* MiniLayout::buildBottomStrip() {
  auto* strip = new PanelSurface(PanelSurface::Line::top, 0, this);
  strip->setObjectName(QStringLiteral("mini-bottom"));
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(0);
  palette_ = new PaletteStrip(QSizeF(42, 44), 4, false, strip);
  column->addWidget(palette_);
  column->addSpacing(10);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  frames_ = new FrameStrip(QSize(60, 60), false, false, strip);
  // The frames take the spare width and the play button keeps its own.
  row->addWidget(frames_, 1);
  auto* play = new QvButton(QStringLiteral("Phát"), QvButtonVariant::secondary, QvButtonSize::regular, strip);
  play->setObjectName(QStringLiteral("mini-play"));
  row->addWidget(play, 0, Qt::AlignVCenter);
  column->addLayout(row);
  play->setOnPressed(scopeAction(play, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  // The label follows the controller and not the press, so it is also right when playback starts
  // or stops from elsewhere.
  followScope(play, [play](EditorController& controller) {
    play->setLabel(controller.isPlaying() ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  });
  return strip;
}

}  // namespace quorvel
