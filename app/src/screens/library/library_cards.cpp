/*
 * Builds each library card as a small widget tree: a preview on top, a caption or an action row
 * below, handed as the child to the LibraryCard frame. Template cards for canvas, animation and
 * tileset assemble the tree in the base initializer and make the whole frame tappable. The palette
 * and brush cards pass an empty widget and no tap action, then fill child() in the constructor
 * body, because they hold tap areas of their own and keep pointers to them. The saved and added
 * flags are read once at construction, and nothing here reads them again.
 */
#include "app/src/screens/library/library_cards.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/src/model/rgba.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

QvTextStyle cardTitle() { return QvType::bodySmall().withWeight(600).withColor(QvColors::textStrong).withHeight(1.3); }
QvTextStyle monoMuted() { return QvType::mono12().withColor(QvColors::textMuted); }

// Stacks the children top to bottom. The layout makes box their parent, but box itself is returned
// without one, so the caller must put it into a widget or layout that will own it.
QWidget* column(std::initializer_list<QWidget*> children, QMargins margins, int spacing) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  for (QWidget* child : children) layout->addWidget(child);
  return box;
}

// The deep well above a card's caption, `height` high with a one-pixel bottom border, centring child.
class PreviewWell : public QWidget {
 public:
  // The bottom margin of 1 keeps the child off the border row, so centring works on height - 1: a
  // 130-pixel box in a well of 160 has 29 spare rows.
  PreviewWell(double height, QWidget* child) {
    setFixedHeight(int(std::lround(height)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 1);
    layout->addWidget(child, 0, Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::inset));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::border));
  }
};

// Title over subtitle, inset 14 left and right, 12 top and bottom, each one line cut with "…".
QWidget* cardCaption(const QString& title, const QString& subtitle) {
  auto* titleLine = new QvElidedLine(title, cardTitle());
  auto* subtitleLine = new QvElidedLine(subtitle, monoMuted());
  return column({titleLine, subtitleLine}, QMargins(14, 12, 14, 12), 3);
}

// A pill-shaped face inside a tap area: the text centred on a rounded fill with a border.
class PillFace : public QWidget {
 public:
  // Mouse events pass through the face to the tap area, which tracks the hover that paintEvent
  // reads. The tap area is only borrowed and must outlive the face.
  PillFace(QString text, bool on, QvTapArea* tap) : text_(std::move(text)), on_(on), tap_(tap) {
    setFixedHeight(56);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Measures with the font that paintEvent draws, rounds up so the text isn't cut by a fraction,
  // and leaves 12 pixels on each side.
  QSize sizeHint() const override {
    const QSizeF text = QvText::measure(text_, QvType::bodySmall().withSize(13));
    return {int(std::ceil(text.width())) + 24, 56};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is 56 high but the pill only 36, which leaves touch room above and below. The
    // half-pixel offset centres the one-pixel line on whole pixels: at height 56 the path runs
    // from 10.5 to 45.5, so the stroke covers rows 10 to 45.
    const QRectF pill(0.5, (height() - 36) / 2.0 + 0.5, width() - 1, 35);
    QColor fill = QColor::fromRgba(tap_->interaction().hovered ? QvColors::raised : QvColors::popup);
    QColor line = QColor::fromRgba(QvColors::border);
    QColor ink = QColor::fromRgba(QvColors::textStrong);
    // The on colours replace the fill chosen for hover too, so a pill that is on looks the same
    // under the pointer.
    if (on_) {
      fill = QvColors::withAlpha(QvColors::accent, 36);
      line = QvColors::withAlpha(QvColors::accent, 115);
      ink = QColor::fromRgba(QvColors::accent);
    }
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, 8, 8);
    QvText::draw(painter, pill, text_, QvType::bodySmall().withSize(13).withColor(ink), QvTextOptions::oneLine(Qt::AlignCenter));
  }

 private:
  QString text_;
  bool on_;
  QvTapArea* tap_;
};

}  // namespace

LibraryCard::LibraryCard(QWidget* child, std::function<void()> onTap, const QString& label, QWidget* parent)
    : QvCard(child, parent) {
  setColor(QColor::fromRgba(QvColors::raised));
  setRadius(12);
  // An empty callback leaves the frame without label and action, which the palette and brush cards
  // rely on so that the frame doesn't compete with their inner tap areas.
  if (onTap) {
    setSemanticLabel(label);
    setOnTap(std::move(onTap));
  }
}

// ---- Swatches

SwatchGrid::SwatchGrid(QStringList colors, int columns, double height, double radius, QWidget* parent)
    : QWidget(parent), colors_(std::move(colors)), columns_(std::max(columns, 1)), height_(height), radius_(radius) {
  setFixedHeight(int(std::lround(height_)));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Cells are numbered row by row. With 9 colours in 5 columns, row 1 column 3 is index 8, the last
// colour, and row 1 column 4 is index 9, past the end, so it gets the card surface.
QColor SwatchGrid::cellColor(int row, int column) const {
  const int index = row * columns_ + column;
  if (index < 0 || index >= colors_.size()) return QColor::fromRgba(QvColors::raised);
  return QColor::fromRgba(Rgba::parseHex(colors_[index].toStdString()));
}

// 16 pixels per column is only a preferred width; the expanding policy lets the layout stretch the
// grid, while the height stays fixed.
QSize SwatchGrid::sizeHint() const { return {columns_ * 16, int(std::lround(height_))}; }

void SwatchGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), radius_, radius_);
  painter.setClipPath(clip);
  const int rowCount = rows();
  // The constructor raises columns_ to at least 1, so this division and the one in rows() hold
  // even for a column count of 0.
  const double cellW = double(width()) / columns_;
  const double cellH = double(height()) / rowCount;
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int r = 0; r < rowCount; ++r) {
    // A QRect made from two points includes the second one, hence the - 1. At width 100 with 3
    // columns the edges fall at 0, 33, 67 and 100, giving cells 33, 34 and 33 wide that fill the
    // row exactly.
    for (int k = 0; k < columns_; ++k) {
      // Edges rounded to whole pixels so neighbouring cells meet without seams.
      const QRect cell(QPoint(int(std::lround(k * cellW)), int(std::lround(r * cellH))),
                       QPoint(int(std::lround((k + 1) * cellW)) - 1, int(std::lround((r + 1) * cellH)) - 1));
      painter.fillRect(cell, cellColor(r, k));
    }
  }
}

// The image is returned without a parent; the caller places it in a layout or, as GuideBox does,
// sets the parent itself.
QWidget* cellArt(PixelBufferPtr buffer, double cell) {
  auto* image = new QvPixelImage(std::move(buffer), cell);
  image->setCheckerboard(true, QColor::fromRgba(QvColors::inset), QColor::fromRgba(QvColors::popup));
  return image;
}

// ---- Poses

AnimPoseView::AnimPoseView(const AnimPose& pose, QWidget* parent) : QWidget(parent), pose_(pose) { setFixedSize(44, 72); }

// Coordinates are absolute in the fixed 44 × 72 box: the body stands on the middle line x = 22 and
// both feet on y = 66. Later strokes cover earlier ones, so the muted back leg lies over the front
// leg where they meet at the hip.
void AnimPoseView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), 4, 4);
  painter.setClipPath(clip);
  QvCheckerPainter(4, QColor(0x26, 0x2a, 0x31), QColor(0x21, 0x25, 0x2b)).paint(painter, size());
  const QColor accent = QColor::fromRgba(QvColors::accent);
  const QColor soft = QColor::fromRgba(QvColors::text);
  const QColor muted = QColor::fromRgba(QvColors::textMuted);
  const AnimPose& p = pose_;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(accent, 2));
  painter.drawEllipse(QPointF(22, p.headY), 7, 7);
  // Flat caps end the torso exactly at neck and hip, while the round caps of the limbs reach one
  // pixel further and close the joints.
  painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(22, p.neckY), QPointF(22, p.hipY));
  painter.setPen(QPen(soft, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(22, p.hipY), QPointF(p.frontFootX, 66));
  painter.setPen(QPen(muted, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(22, p.hipY), QPointF(p.backFootX, 66));
  painter.setPen(QPen(soft, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(22, p.shoulderY), QPointF(p.handX, p.handY));
}

// ---- Cards

LibraryPaletteCard::LibraryPaletteCard(const LibraryPalette& palette, std::function<void()> onOpen, std::function<void()> onToggleSave,
                         const QString& openKey, QWidget* parent)
    : LibraryCard(new QWidget, {}, {}, parent) {
  // The frame has no tap action here, so opening and saving can be two separate areas within one
  // card.
  auto* body = new QVBoxLayout(child());
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);

  // The grid stays 72 high whatever the count: 8 colours make one row, 12 make 6 columns in two
  // rows of 36.
  swatches_ = new SwatchGrid(palette.colors, SwatchGrid::paletteColumns(int(palette.colors.size())), 72, 6);
  auto* name = new QvElidedLine(palette.name, cardTitle());
  open_ = new QvTapArea;
  open_->setObjectName(openKey);
  open_->setSemanticLabel(u"Mở "_s + palette.name);
  open_->setBorderRadius(0);
  open_->setMinSize({44, 44});
  // The tap area keeps a content at its size hint unless it expands: the swatches and the name span the card.
  QWidget* openBody = column({swatches_, name}, QMargins(12, 12, 12, 0), 10);
  openBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  open_->setContent(openBody);
  open_->setOnTap(std::move(onOpen));
  body->addWidget(open_);

  auto* meta = new QvStyledText(palette.meta(), monoMuted());
  meta->setMaxLines(2);
  save_ = new QvTapArea;
  save_->setObjectName(u"save-"_s + palette.name);
  // The spoken label names what a tap will do, not the present state: a saved palette offers to
  // unsave it.
  save_->setSemanticLabel((palette.saved ? u"Bỏ lưu "_s : u"Lưu "_s) + palette.name);
  save_->setToggled(palette.saved);
  save_->setLightInside(palette.saved);  // the saved mark is filled with the accent
  save_->setBorderRadius(8);
  save_->setMinSize({44, 44});
  auto* mark = new QvIcon(palette.saved ? QvIcons::bookmarkOn() : QvIcons::bookmark(), 20);
  mark->setColor(QColor::fromRgba(palette.saved ? QvColors::accent : QvColors::textMuted));
  save_->setContent(mark);
  save_->setOnTap(std::move(onToggleSave));
  auto* foot = new QWidget;
  auto* row = new QHBoxLayout(foot);
  // The left inset lines the text up with the swatches above. Right and bottom are smaller because
  // the 44-pixel save area already leaves room around its 20-pixel icon.
  row->setContentsMargins(12, 0, 4, 4);
  row->addWidget(meta, 1);
  row->addWidget(save_);
  body->addWidget(foot);
}

// The upper bound is 127 because a guide is one pixel thick: a fraction of 0.25 gives 32, while
// 1.0 would give 128, just outside the box, and is drawn at 127.
double CanvasTemplateCard::guideY(double fraction) { return std::clamp(fraction * 128, 0.0, 127.0); }

namespace {

// The two dashed guides of a canvas template over its art, at fractional heights (never rounded).
class GuideLines : public QWidget {
 public:
  GuideLines(double top, double bottom, QWidget* parent) : QWidget(parent), ys_{top, bottom} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dashes are 3 pixels long with gaps of 3. Antialiasing lets a guide at y = 10.5 shade rows 10
    // and 11 half each instead of jumping to a whole row.
    for (double y : ys_) {
      for (int x = 0; x < width(); x += 6) painter.fillRect(QRectF(x, y, 3, 1), QColor::fromRgba(QvColors::accent));
    }
  }

 private:
  double ys_[2];
};

// The 128 × 128 bordered box of a canvas template: the silhouette at 8 per pixel and the two guides.
class GuideBox : public QWidget {
 public:
  // The box is 130 wide to hold 128 pixels of art plus a one-pixel border on each side, so both
  // children sit at (1, 1). The guides are created after the art is parented, which stacks them
  // above it.
  explicit GuideBox(const CanvasTemplate& canvas) {
    setFixedSize(130, 130);
    QWidget* art = cellArt(LibraryArt::guide(canvas.sprite), 8);
    art->setParent(this);
    art->setGeometry(1, 1, 128, 128);
    auto* guides = new GuideLines(CanvasTemplateCard::guideY(canvas.topGuide), CanvasTemplateCard::guideY(canvas.bottomGuide), this);
    guides->setGeometry(1, 1, 128, 128);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height, so the
    // rectangle is one smaller to keep them inside the widget.
    painter.setPen(QColor::fromRgba(QvColors::border));
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
  }
};

}  // namespace

CanvasTemplateCard::CanvasTemplateCard(const CanvasTemplate& canvas, std::function<void()> onTap, QWidget* parent)
    : LibraryCard(column({new PreviewWell(160, new GuideBox(canvas)), cardCaption(canvas.title, canvas.note)}, {}, 0),
                  std::move(onTap), canvas.title, parent) {}

BrushCard::BrushCard(BrushPattern pattern, bool added, std::function<void()> onToggle, QWidget* parent)
    : LibraryCard(new QWidget, {}, {}, parent) {
  auto* body = new QVBoxLayout(child());
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(new PreviewWell(150, cellArt(LibraryArt::pattern(pattern), 7)));

  const QString label = BrushPatterns::label(pattern);
  auto* text = column({new QvElidedLine(label, cardTitle()), new QvElidedLine(BrushPatterns::detail(pattern), monoMuted())},
                      {}, 3);
  // The spoken label tells the action (add or remove), while the pill's text tells the state once
  // the brush is added.
  toggle_ = new QvTapArea;
  toggle_->setObjectName(u"brush-"_s + BrushPatterns::name(pattern));
  toggle_->setSemanticLabel((added ? u"Bỏ "_s : u"Thêm "_s) + label);
  toggle_->setToggled(added);
  toggle_->setBorderRadius(8);
  toggle_->setMinSize({44, 44});
  // The face needs the finished tap area, whose hover state it paints, so toggle_ must exist
  // before this line.
  toggle_->setContent(new PillFace(added ? u"Đã thêm"_s : u"Thêm cọ"_s, added, toggle_));
  toggle_->setOnTap(std::move(onToggle));
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(14, 0, 6, 0);
  // The stretch gives the text all width the toggle leaves, and its lines are elided when that is
  // too little.
  line->addWidget(text, 1);
  line->addWidget(toggle_);
  body->addWidget(row);
}

namespace {

// Four poses take 4 × 44 + 3 × 10 = 206 pixels across, and their height of 72 fits the 130-pixel
// well.
QWidget* posesRow(AnimTemplate anim) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  for (const AnimPose& pose : LibraryArt::poses(anim)) layout->addWidget(new AnimPoseView(pose));
  return row;
}

}  // namespace

AnimTemplateCard::AnimTemplateCard(AnimTemplate anim, std::function<void()> onTap, QWidget* parent)
    : LibraryCard(column({new PreviewWell(130, posesRow(anim)), cardCaption(AnimTemplates::label(anim), AnimTemplates::detail(anim))},
                         {}, 0),
                  std::move(onTap), AnimTemplates::label(anim), parent) {}

TilesetTemplateCard::TilesetTemplateCard(const TilesetTemplate& tileset, std::function<void()> onTap, QWidget* parent)
    : LibraryCard(column({new PreviewWell(180, cellArt(LibraryArt::tiles(tileset.colors), 10)),
                          cardCaption(tileset.name, tileset.meta)},
                         {}, 0),
                  std::move(onTap), tileset.name, parent) {}

}  // namespace quorvel
