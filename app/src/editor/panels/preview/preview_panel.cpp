/*
 * Puts a heading with the tiled chip above a bordered box that holds the frame image. Control runs
 * one way round: a tap changes the controller's flag, and the callback given to followScope then
 * copies tiling and frame back into the chip and the image. The box stacks its border as a
 * separate widget over the image, so it has to be given the image through place.
 */
#include "app/src/editor/panels/preview/preview_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_section_label.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr int kChipHeight = 32;
constexpr int kHeadingGap = 10;

// The bordered, rounded box. The image inside is laid within the border and clipped to the rounded
// inner edge; the border is drawn over it by a sibling on top so that nothing covers the line.
class PreviewBox final : public QWidget {
 public:
  PreviewBox(int side, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preview"));
    setFixedSize(side, side);
    border_ = new Border(this);
    // Set once, which is enough because the box has a fixed size.
    border_->setGeometry(rect());
  }

  void place(QWidget* image) {
    const int inner = width() - 2 * PreviewPanel::kBorder;
    image->setGeometry(PreviewPanel::kBorder, PreviewPanel::kBorder, inner, inner);
    QPainterPath clip;
    // The border takes 1 pixel off the box's radius of 8, so the image's corners use 7 to stay
    // parallel to the outer edge.
    clip.addRoundedRect(QRectF(0, 0, inner, inner), kRadius - 1, kRadius - 1);
    // A mask is in the image's own coordinates, hence the path from (0, 0). Its edge is made of
    // whole pixels, and the smooth border line is drawn above it.
    image->setMask(QRegion(clip.toFillPolygon().toPolygon()));
    // The image was created after the border and would otherwise be stacked above it.
    border_->raise();
  }

 private:
  class Border final : public QWidget {
   public:
    explicit Border(QWidget* parent) : QWidget(parent) {
      // The border widget covers the whole box, so without this it would take the mouse events
      // meant for the image.
      setAttribute(Qt::WA_TransparentForMouseEvents);
      setAttribute(Qt::WA_TranslucentBackground);
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(QColor(QvColors::border), 1));
      painter.setBrush(Qt::NoBrush);
      // A 1 pixel pen is centred on its path; half a pixel inwards, the line fills exactly the
      // outermost pixels.
      painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
    }
  };

  Border* border_;
};

}  // namespace

PreviewPanel::PreviewPanel(QMargins insets, int size, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(insets);
  column->setSpacing(kHeadingGap);

  auto* heading = new QHBoxLayout();
  heading->setContentsMargins(0, 0, 0, 0);
  heading->addWidget(new QvSectionLabel(QStringLiteral("Xem trước"), this), 1, Qt::AlignVCenter);
  tiledChip_ = new ToggleChip(QStringLiteral("Lặp ô (tiled)"), false, [this] {
    // The scope is looked up at the tap, and without one the tap changes nothing.
    if (EditorScope* scope = EditorScope::find(this)) scope->controller().toggle(EditorFlag::tiled);
  }, nullptr, kChipHeight, true, this);
  tiledChip_->setObjectName(QStringLiteral("preview-tiled"));
  heading->addWidget(tiledChip_, 0, Qt::AlignVCenter);
  column->addLayout(heading);

  auto* box = new PreviewBox(size, this);
  image_ = new FrameImage(EditorScope::of(this).controller().frame(), false, kCheckerCell, box);
  box->place(image_);
  column->addWidget(box, 0, Qt::AlignLeft);

  followScope(this, [this](EditorController& controller) {
    tiledChip_->setOn(controller.tiled());
    image_->setFrame(controller.frame());
    image_->setTiled(controller.tiled());
  });
}

}  // namespace quorvel
