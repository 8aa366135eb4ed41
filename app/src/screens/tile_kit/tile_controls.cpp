/*
 * Builds the tile editors' small controls from Qt layouts and the design widgets. The two option
 * boxes take their colours from optionLook, and their setState pushes a whole new state into the
 * existing widgets; the constructors make those widgets first and finish with setState. The plain
 * box, the pill and the export note draw their background with paintTileBox in paintEvent, beneath
 * their children. Child widgets made without a parent get one when they are added to a layout.
 */
#include "app/src/screens/tile_kit/tile_controls.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// fromRgba keeps the alpha of the value; the QColor(QRgb) constructor would ignore it and give an
// opaque colour.
QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// hoverBorder counts only for an unselected option; a selected one leaves that field of Look at
// its default.
TileTapBox::Look optionLook(bool selected, double radius, QRgb hoverBorder) {
  TileTapBox::Look look;
  look.radius = radius;
  if (selected) {
    look.fill = QvColors::withAlpha(QvColors::accent, kTileSelectedFillAlpha);
    look.border = QvColors::withAlpha(QvColors::accent, kTileSelectedBorderAlpha);
  } else {
    look.fill = token(QvColors::raised);
    look.border = token(QvColors::border);
    look.hoverBorder = token(hoverBorder);
  }
  return look;
}

}  // namespace

void paintTileBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& border) {
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // The half-pixel inset centres the 1 px pen on the outermost pixels. In a rect 100 wide the path
  // runs from 0.5 to 99.5, so the line covers 0 to 1 and 99 to 100: sharp, and not clipped at the
  // widget's edge.
  shape.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.fillPath(shape, fill);
  painter.strokePath(shape, QPen(border, 1));
}

TileBox::TileBox(QRgb fill, double radius, QWidget* parent) : QWidget(parent), fill_(fill), radius_(radius) {}

void TileBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTileBox(painter, rect(), radius_, token(fill_), token(QvColors::border));
}

TileHeadingRow::TileHeadingRow(const QString& title, const std::optional<QString>& trailing, int below, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, below);
  label_ = new QvSectionLabel(title);
  layout->addWidget(label_, 1);
  // Without a trailing text note_ stays null: setTrailing then does nothing and trailing() returns
  // a null QString. A text that is present but empty still makes the note, so it can be filled
  // later.
  if (trailing) {
    note_ = new QvStyledText(*trailing, QvType::mono12().withColor(token(QvColors::textMuted)));
    layout->addWidget(note_);
  }
}

void TileHeadingRow::setTitle(const QString& title) { label_->setText(title); }

QString TileHeadingRow::title() const { return label_->text(); }

void TileHeadingRow::setTrailing(const QString& trailing) {
  if (note_) note_->setText(trailing);
}

QString TileHeadingRow::trailing() const { return note_ ? note_->text() : QString(); }

TileHeadingRow* tileSection(const QString& title) { return new TileHeadingRow(title, std::nullopt, 0); }

TileHeadingRow* tileHeading(const QString& title, const std::optional<QString>& trailing) {
  return new TileHeadingRow(title, trailing, 10);
}

QvPixelImage* pixelView(PixelBufferPtr image, double scale, const std::optional<QString>& label) {
  auto* view = new QvPixelImage(std::move(image), scale);
  if (label) view->setSemanticLabel(*label);
  return view;
}

// The equal stretches above and below share the spare height, which keeps the children in the
// middle. The returned widget has no parent yet.
QWidget* centredColumn(const std::vector<QWidget*>& children, int gap) {
  auto* face = new QWidget;
  auto* column = new QVBoxLayout(face);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(gap);
  column->addStretch(1);
  for (QWidget* child : children) column->addWidget(child, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return face;
}

TileOption::TileOption(QWidget* child, State state, QWidget* parent) : TileTapBox(parent) {
  face_ = new QWidget;
  auto* layout = new QVBoxLayout(face_);
  layout->addWidget(child);
  // The width may grow, while the height is the one setState fixes from the state.
  face_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setContent(face_);
  setMinSize({44, 44});
  setState(std::move(state));
}

void TileOption::setState(State state) {
  TileTapBox::Look look = optionLook(state.selected, 10, QvColors::border);
  if (!state.selected) look.hoverFill = token(QvColors::border);
  setLook(look);
  setSelected(state.selected);
  setSemanticLabel(state.label);
  setOnTap(std::move(state.onTap));
  // The cast drops the fraction, so a height of 44.7 gives 44 px.
  face_->setFixedHeight(static_cast<int>(state.height));
  face_->layout()->setContentsMargins(state.padding);
  QPalette palette = face_->palette();
  // The text colour travels through the palette: children of face_ inherit WindowText unless they
  // set their own, so the child follows the selection without being touched here.
  palette.setColor(QPalette::WindowText, optionText(state.selected));
  face_->setPalette(palette);
}

QColor TileOption::optionText(bool selected) { return token(selected ? QvColors::accent : QvColors::textStrong); }

TileSwatch::TileSwatch(Color fill, Color border, int size, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border) {
  setFixedSize(size, size);
}

void TileSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // The pen is 2 px wide and half of it falls on each side of the path, hence the inset of 1. At
  // size 26 the path runs from 1 to 25 and the border covers 0 to 2 and 24 to 26.
  shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
  painter.fillPath(shape, QColor::fromRgba(fill_));
  painter.strokePath(shape, QPen(QColor::fromRgba(border_), 2));
}

TileOptionCard::TileOptionCard(QWidget* leading, State state, QWidget* parent) : TileTapBox(parent) {
  setMinSize({44, 44});
  auto* face = new QWidget;
  face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(12);
  row->addWidget(leading, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  title_ = new QvStyledText(state.title, QvType::bodySmall().withWeight(600));
  column->addWidget(title_);
  description_ = new QvStyledText(state.description, QvType::caption().withColor(token(QvColors::textMuted)));
  description_->setMaxLines(2);
  column->addWidget(description_);
  row->addLayout(column, 1);
  setContent(face);
  // Moving state must wait until here, since the title and description above still read it. This
  // call also gives the title its colour.
  setState(std::move(state));
}

void TileOptionCard::setState(State state) {
  setLook(optionLook(state.selected, 10, QvColors::textDisabled));
  setSelected(state.selected);
  setSemanticLabel(state.label);
  setOnTap(std::move(state.onTap));
  title_->setText(state.title);
  title_->setStyle(QvType::bodySmall().withWeight(600).withColor(TileOption::optionText(state.selected)));
  description_->setText(state.description);
}

// At least one column is kept, because the cell positions here and rowCount() divide by columns_.
TileGrid::TileGrid(std::vector<QWidget*> children, int columns, int gap, QWidget* parent)
    : QWidget(parent), columns_(std::max(columns, 1)) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(gap);
  for (int c = 0; c < columns_; ++c) grid_->setColumnStretch(c, 1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // With 3 columns, child 7 goes to row 2, column 1.
    grid_->addWidget(children[i], static_cast<int>(i) / columns_, static_cast<int>(i) % columns_);
  }
}

// Rounds up so that a short last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int TileGrid::rowCount() const { return grid_->count() == 0 ? 0 : (grid_->count() + columns_ - 1) / columns_; }

TilePill::TilePill(const QString& text, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tile-info"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 6, 14, 6);
  line_ = new QvElidedLine(text, QvType::mono12().withColor(token(QvColors::text)));
  line_->setAlignment(Qt::AlignCenter);
  layout->addWidget(line_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TilePill::setText(const QString& text) { line_->setText(text); }

QString TilePill::text() const { return line_->text(); }

QSize TilePill::sizeHint() const {
  const QFontMetrics metrics(QvType::mono12().font());
  // The layout's margins plus 2 px each way: 14 + 14 + 2 across and 6 + 6 + 2 down. Change these
  // together with the margins in the constructor.
  return {metrics.horizontalAdvance(line_->text()) + 30, metrics.height() + 14};
}

void TilePill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The painted path is 1 px shorter than the widget, so this radius makes the ends half circles:
  // a height of 29 gives a path 28 tall and a radius of 14.
  paintTileBox(painter, rect(), (height() - 1) / 2.0, token(QvColors::popup), token(QvColors::border));
}

TileExportNote::TileExportNote(const QStringList& lines, std::function<void()> onSpriteSheet, QWidget* parent)
    : QWidget(parent) {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(14, 12, 14, 12);
  column_->setSpacing(2);
  column_->addWidget(new QvStyledText(QStringLiteral("Xuất"), QvType::mono12().withColor(token(QvColors::textStrong))));
  auto* button = new QvButton(QStringLiteral("Sprite sheet…"), QvButtonVariant::ghost, QvButtonSize::small);
  button->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  button->setOnPressed(std::move(onSpriteSheet));
  column_->addWidget(button, 0, Qt::AlignRight);
  // The heading and the button must be in the column already, as setLines inserts by index between
  // them.
  setLines(lines);
}

// Reuses the text widgets already shown, removing or adding only the difference at the end. An
// empty list leaves just the heading and the button.
void TileExportNote::setLines(const QStringList& lines) {
  // The lines stand between the heading and the button.
  while (lines_.size() > static_cast<std::size_t>(lines.size())) {
    // Deleting a widget also takes its item out of the column, so the indexes used for later
    // inserts stay right.
    delete lines_.back();
    lines_.pop_back();
  }
  while (lines_.size() < static_cast<std::size_t>(lines.size())) {
    auto* line = new QvStyledText(QString(), QvType::mono12().withHeight(1.5).withColor(token(QvColors::textMuted)));
    // The heading is item 0, hence the + 1: with two lines shown, the third goes in at index 3 and
    // pushes the button down.
    column_->insertWidget(static_cast<int>(lines_.size()) + 1, line);
    lines_.push_back(line);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i]->setText(lines[static_cast<qsizetype>(i)]);
}

QStringList TileExportNote::lines() const {
  QStringList out;
  for (const QvStyledText* line : lines_) out << line->text();
  return out;
}

void TileExportNote::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTileBox(painter, rect(), 10, token(QvColors::inset), token(QvColors::border));
}

}  // namespace quorvel
