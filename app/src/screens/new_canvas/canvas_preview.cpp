/*
 * Shows what a canvas of the form's size and palette will look like and start with. setForm is the
 * single way in: it derives a PreviewScale from the size, hands it to the picture for painting and
 * uses its zoom for one of the fact texts. The picture stores the scale and repaints from it,
 * drawing its rounded background first and the checkerboard on top. The constructor finishes by
 * showing a default form, so the texts that depend on a form are never left blank.
 */
#include "app/src/screens/new_canvas/canvas_preview.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_accessibility.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kPictureAreaHeight = 300;
constexpr double kPictureAreaRadius = 12;
constexpr double kFactsRadius = 10;

// A rounded box filled with one surface colour.
class RoundedBox : public QWidget {
 public:
  RoundedBox(QRgb fill, double radius, QWidget* parent = nullptr) : QWidget(parent), fill_(fill), radius_(radius) {}

 protected:
  // Fills and outlines the same path. Subclasses call this first and paint over it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset centres the 1-pixel border on pixel centres, so it is not cut at the
    // widget's edge or smeared over two pixels.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    painter.fillPath(shape, QColor::fromRgba(fill_));
    painter.strokePath(shape, QPen(QColor::fromRgba(QvColors::border), 1));
  }

 private:
  QRgb fill_;
  double radius_;
};

}  // namespace

// Scales the longer side to kSpan and the other by the same factor. 32 × 32 gives a unit of 7.5, a
// picture of 240 × 240, a cell of 7.5 and zoom 20. 512 × 16 gives a unit of 0.46875, a picture of
// 240 × 8, the minimum cell of 2 and zoom 1.
PreviewScale PreviewScale::of(int width, int height) {
  // The 1 keeps both divisions below from dividing by zero.
  const int longer = std::max({width, height, 1});
  const double unit = kSpan / longer;
  // The minimum keeps very flat canvases visible: 512 × 4 would come to 2 pixels high and is drawn
  // with 4, giving up the exact proportion.
  const auto side = [&](int n) { return std::max(kMinSide, int(std::lround(n * unit))); };
  return {QSize(side(width), side(height)), std::max(kMinCell, unit), std::max(1, 640 / longer)};
}

// The checkerboard in the canvas's proportions under a 1-pixel accent frame, centred in its area.
class CanvasPreview::Picture : public RoundedBox {
 public:
  explicit Picture(QWidget* parent) : RoundedBox(QvColors::inset, kPictureAreaRadius, parent) {
    setFixedHeight(kPictureAreaHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QvAccessibility::markAsImage(this);
  }

  // Only stores the numbers and requests a repaint; the widget's own size does not depend on the
  // canvas.
  void setScale(const PreviewScale& scale) {
    scale_ = scale;
    update();
  }
  const PreviewScale& scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The base call has to finish before the painter below is opened: its own painter ends there,
    // and a widget takes one active painter at a time.
    RoundedBox::paintEvent(event);
    QPainter painter(this);
    // Centred with whole pixels: a 240-high picture in the 300-high area starts at y 30.
    const QRect canvas(QPoint((width() - scale_.picture.width()) / 2, (height() - scale_.picture.height()) / 2),
                       scale_.picture);
    // The checker is painted from the origin, so the origin moves to the picture's corner and the
    // pattern starts there.
    painter.translate(canvas.topLeft());
    QvCheckerPainter(scale_.cell, QColor::fromRgba(QvColors::checker), QColor::fromRgba(QvColors::surface))
        .paint(painter, QSizeF(canvas.size()));
    // The frame's rectangle is in widget coordinates, so the shift must be undone first.
    painter.resetTransform();
    painter.setPen(QPen(QColor::fromRgba(QvColors::accent), 1));
    // Grown by half a pixel on each side, so the line runs around the checkerboard and does not
    // cover its edge.
    painter.drawRect(QRectF(canvas).adjusted(-0.5, -0.5, 0.5, 0.5));
  }

 private:
  // A usable scale from the start, so that a paint never works with an unset size or cell.
  PreviewScale scale_ = PreviewScale::of(32, 32);
};

CanvasPreview::CanvasPreview(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new QvSectionLabel(QStringLiteral("Xem trước"), this));

  picture_ = new Picture(this);
  picture_->setObjectName(QStringLiteral("nc-preview"));
  column->addWidget(picture_);

  auto* facts = new RoundedBox(QvColors::surface, kFactsRadius, this);
  auto* rows = new QGridLayout(facts);
  rows->setContentsMargins(14, 14, 14, 14);
  rows->setVerticalSpacing(8);
  rows->setColumnStretch(0, 1);
  const QvTextStyle caption = QvType::caption();
  const QvTextStyle value = QvType::mono13().withColor(QColor::fromRgba(QvColors::textStrong));
  int row = 0;
  // Adds one label and value pair and returns the value's widget. The order of the calls is the
  // order of the rows, which factValues repeats.
  const auto addRow = [&](const QString& label) {
    rows->addWidget(new QvElidedLine(label, caption, facts), row, 0);
    auto* shown = new QvStyledText(QString(), value, facts);
    shown->setAlignment(Qt::AlignRight);
    // The row number advances only after this use, so label and value share a row.
    rows->addWidget(shown, row++, 1);
    return shown;
  };
  size_ = addRow(QStringLiteral("Kích thước"));
  zoom_ = addRow(QStringLiteral("Zoom mở đầu"));
  palette_ = addRow(QStringLiteral("Bảng màu"));
  background_ = addRow(QStringLiteral("Nền"));
  // Written once here, as it does not depend on the form; setForm leaves it alone.
  background_->setText(QStringLiteral("trong suốt"));
  column->addWidget(facts);

  note_ = new QvStyledText(QString(), QvType::caption().withSize(12).withHeight(1.5), this);
  column->addWidget(note_);
  column->addStretch(1);
  // Needs the picture, the value texts and the note, so it comes after all of them are created.
  setForm(NewCanvasForm());
}

void CanvasPreview::setForm(const NewCanvasForm& form) {
  // One scale serves both the picture and the zoom text, so the two cannot disagree.
  const PreviewScale scale = PreviewScale::of(form.width(), form.height());
  picture_->setScale(scale);
  picture_->setAccessibleName(QStringLiteral("Xem trước canvas %1 × %2").arg(form.width()).arg(form.height()));
  size_->setText(QStringLiteral("%1 × %2 px").arg(form.width()).arg(form.height()));
  zoom_->setText(QStringLiteral("%1×").arg(scale.zoom));
  palette_->setText(form.paletteLabel());
  note_->setText(form.isFreeColour()
                     ? QStringLiteral("Không khoá bảng màu: vẽ màu RGBA tự do.")
                     : QStringLiteral("Bảng màu khoá giới hạn số màu khi vẽ; có thể mở khoá sau trong trình vẽ."));
}

QStringList CanvasPreview::factValues() const {
  return {size_->text(), zoom_->text(), palette_->text(), background_->text()};
}

QString CanvasPreview::note() const { return note_->text(); }

QWidget* CanvasPreview::picture() const { return picture_; }

}  // namespace quorvel
