/*
 * Builds and paints the three columns of the atlas screen: the list of sprite sources, the work
 * area with its page preview and figures, and the packer options. Each view takes a complete State
 * through setState, updates the widgets it already has and makes or drops only those whose number
 * changed. User input does not alter what is shown directly; it calls a callback from the State,
 * and the owner answers with a new State. The preview and the work area also depend on their size,
 * so they recompute scale, figure columns and height limits when resized.
 */
#include "app/src/screens/atlas/atlas_view.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/asset_tools/asset_tool_blocks.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/kit_panel/check_box_paint.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kChipHeight = 44;
constexpr int kChipPadding = 12;
constexpr int kRowHeight = 52;
// Alphas run from 0 to 255: 0.14 x 255 = 35.7 gives 36, and 0.45 x 255 = 114.75 gives 115.
constexpr int kChipFillAlpha = 36;    // 0.14
constexpr int kChipBorderAlpha = 115; // 0.45
constexpr QRgb kCheckerCell = 0xFF262A31;
constexpr int kFigureGap = 10;
constexpr int kPreviewRoomInset = 32;

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

QvTextStyle chipStyle() { return QvType::mono12(); }
QvTextStyle captionStyle() { return QvType::mono().withSize(11); }

// A column with no margins and no spacing of its own: the gaps are the spacings added between pieces.
QVBoxLayout* bareColumn(QWidget* owner) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  return column;
}

}  // namespace

AtlasChip::AtlasChip(const QString& label, bool expand, QWidget* parent) : QvTapArea(parent), label_(label) {
  setMinSize({44, 44});
  setBorderRadius(8);
  // A fixed chip is sized once from its first label: text 30.2 wide becomes 31 + 2 * 12 = 55.
  // Rounding up keeps the text from losing a fraction of its width. setState does not measure
  // again, so a longer label given later has to fit the old width. An expanding chip passes 0 and
  // takes its width from the layout.
  const int width = expand ? 0 : 2 * kChipPadding + static_cast<int>(std::ceil(QvText::measure(label, chipStyle()).width()));
  face_ = new QvTapFace(this, width, kChipHeight, {});
  if (expand) setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setState(label, false, {});
}

void AtlasChip::setState(const QString& label, bool selected, std::function<void()> onTap) {
  label_ = label;
  selected_ = selected;
  setSemanticLabel(label);
  setToggled(selected);
  // The paint function holds its own copies of label and selected, so each setState has to install
  // a new one for the look to change.
  face_->setPaint([label, selected](QPainter& painter, const QRectF& box, const QvInteraction&) {
    // Half a pixel inward on each side puts the centre of a one-pixel border on pixel centres,
    // which keeps the line sharp and inside the box.
    const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
      QvPainting::roundedBox(painter, body, 8, QvColors::withAlpha(QvColors::accent, kChipFillAlpha),
                             QvColors::withAlpha(QvColors::accent, kChipBorderAlpha));
    } else {
      QvPainting::roundedBox(painter, body, 8, token(QvColors::raised), token(QvColors::border));
    }
    QvText::draw(painter, box.adjusted(kChipPadding, 0, -kChipPadding, 0), label, chipStyle(),
                 token(selected ? QvColors::accent : QvColors::text), QvTextOptions::oneLine(Qt::AlignHCenter));
  });
  setOnTap(std::move(onTap));
}

AtlasSpriteRow::AtlasSpriteRow(QWidget* parent) : QvTapArea(parent) {
  setMinSize({44, 44});
  setBorderRadius(8);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  face_ = new QvTapFace(this, 0, kRowHeight, {});
}

void AtlasSpriteRow::setState(State state) {
  state_ = std::move(state);
  setSemanticLabel(state_.name);
  setToggled(state_.enabled);
  // Laid out from left to right with x as the running edge: check box at 10 to 28, colour bar at
  // 38 to 48, text from 58 to 10 short of the right edge. A new piece must advance x by its width
  // and its gap, or the pieces after it overlap.
  face_->setPaint([s = state_](QPainter& painter, const QRectF& box, const QvInteraction& interaction) {
    const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
    // Hovering fills a switched-off row like an enabled one, but only an enabled row gets the
    // border, so the two remain distinguishable.
    const QColor fill = s.enabled || interaction.hovered ? token(QvColors::raised) : QColor(Qt::transparent);
    QvPainting::roundedBox(painter, body, 8, fill, s.enabled ? std::optional<QColor>(token(QvColors::border)) : std::nullopt);
    const double middle = box.center().y();
    double x = box.left() + 10;
    paintCheckBox(painter, QRectF(x, middle - 9, 18, 18), s.enabled, 5, 12, 1.5);
    x += 18 + 10;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(s.color);
    painter.drawRoundedRect(QRectF(x, middle - 14, 10, 28), 3, 3);
    painter.restore();
    x += 10 + 10;
    // In a row 52 high the text area is 40 high from y = 6. The name takes 40 / 2 + 1 = 21 and
    // ends at 27; the caption takes the remaining 19 and ends at 46, six above the bottom.
    const QRectF text(x, box.top() + 6, box.right() - 10 - x, box.height() - 12);
    const QRectF nameBox(text.left(), text.top(), text.width(), text.height() / 2 + 1);
    const QRectF captionBox(text.left(), nameBox.bottom(), text.width(), text.height() / 2 - 1);
    QvText::draw(painter, nameBox, s.name, QvType::mono13().withWeight(700), token(QvColors::textStrong),
                 QvTextOptions::oneLine());
    QvText::draw(painter, captionBox, s.caption, captionStyle(), token(QvColors::textMuted), QvTextOptions::oneLine());
  });
}

AtlasSpriteList::AtlasSpriteList(QWidget* parent) : QWidget(parent) {
  auto* column = bareColumn(this);
  title_ = new SectionTitle(QStringLiteral("Sprite trong dự án"), QString());
  column->addWidget(title_);
  rows_ = new QVBoxLayout;
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(10);
  column->addLayout(rows_);
}

void AtlasSpriteList::setState(State state) {
  state_ = std::move(state);
  title_->setTrailing(state_.trailing);
  // Rows are added but never deleted. A shorter list hides the surplus, and a longer one later
  // shows those rows again before any are created.
  while (rowWidgets_.size() < state_.rows.size()) {
    auto* row = new AtlasSpriteRow;
    rows_->addWidget(row);
    rowWidgets_.push_back(row);
  }
  for (std::size_t i = 0; i < rowWidgets_.size(); ++i) {
    AtlasSpriteRow* widget = rowWidgets_[i];
    widget->setVisible(i < state_.rows.size());
    if (i >= state_.rows.size()) continue;
    const Row& row = state_.rows[i];
    // Set on every pass because rows are matched by position: the same widget may stand for
    // another source after the list changes.
    widget->setObjectName(QStringLiteral("atlas-sprite-") + row.id);
    widget->setState(row.look);
    // The closure owns copies of the callback and the id, so it does not depend on state_ or on
    // the row data, which the next setState replaces. Without a callback the row gets an empty
    // action.
    widget->setOnTap(state_.onToggle ? std::function<void()>([onToggle = state_.onToggle, id = row.id] { onToggle(id); })
                                     : std::function<void()>());
  }
}

AtlasSpriteRow* AtlasSpriteList::row(const QString& id) const {
  for (AtlasSpriteRow* widget : rowWidgets_) {
    // A hidden surplus row keeps the object name of its last source, so the name alone could find
    // a stale row. isVisibleTo asks about visibility relative to this list and therefore also
    // works before the list itself is on screen.
    if (widget->objectName() == QStringLiteral("atlas-sprite-") + id && widget->isVisibleTo(this)) return widget;
  }
  return nullptr;
}

AtlasPagePreview::AtlasPagePreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("atlas-page"));
  setAccessibleName(QStringLiteral("Ảnh atlas đã đóng gói"));
  // Mouse events pass through to the widgets beneath, as the preview has nothing to click.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AtlasPagePreview::setState(State state) {
  state_ = std::move(state);
  place();
  update();
}

// Derives scale_ from the image and the widget size. It must run whenever either changes, which is
// why both setState and resizeEvent call it; painting only reads the result. Scale 0 stands for
// having no image.
void AtlasPagePreview::place() {
  if (!state_.image) {
    scale_ = 0;
    return;
  }
  // The inset is shared by both sides, leaving at least 16 around the centred page. A widget 532 x
  // 432 offers room of 500 x 400; one smaller than the inset offers 0 rather than a negative size.
  const QSizeF room(std::max(0, width() - kPreviewRoomInset), std::max(0, height() - kPreviewRoomInset));
  scale_ = QvPixelImage::fitScale(state_.image->width(), state_.image->height(), room);
}

// The page at its present scale, centred in the widget. A 256 wide page at scale 1 in a width of
// 532 starts at x = (532 - 256) / 2 = 138. Empty without an image.
QRectF AtlasPagePreview::pageBox() const {
  if (!state_.image) return {};
  const QSizeF size(state_.image->width() * scale_, state_.image->height() * scale_);
  return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void AtlasPagePreview::resizeEvent(QResizeEvent*) { place(); }

void AtlasPagePreview::paintEvent(QPaintEvent*) {
  if (!state_.image || scale_ <= 0) return;
  QPainter painter(this);
  const QRectF box = pageBox();
  painter.save();
  painter.translate(box.topLeft());
  QvPixelPainter(state_.image, std::nullopt).paint(painter, box.size());
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  // Width 0 is Qt's cosmetic pen, one device pixel wide under any transform.
  painter.setPen(QPen(token(QvColors::accent), 0));
  painter.drawRect(box);
  // No colour map means outlines are off; the page and its border have been drawn already.
  if (!state_.colors) return;
  for (const AtlasPlacement& placement : state_.placements) {
    const auto found = state_.colors->find(placement.rect.frame.name);
    // A frame name absent from the map still gets an outline, in the accent colour.
    painter.setPen(QPen(found != state_.colors->end() ? found->second : token(QvColors::accent), 1));
    // Keeps the one-pixel line inside the sprite's area. A sprite at x = 10 and 16 wide, shown at
    // scale 2, covers 20 to 52 from the page's left edge; the rectangle runs from 20.5 to 51.5, so
    // the pen covers exactly that span.
    painter.drawRect(QRectF(box.left() + placement.x * scale_ + 0.5, box.top() + placement.y * scale_ + 0.5,
                            placement.rect.width * scale_ - 1, placement.rect.height * scale_ - 1));
  }
}

// One figure: its caption over the value in large monospaced digits of the figure's colour.
class AtlasWork::FigureCard : public QWidget {
 public:
  explicit FigureCard(const QString& caption) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    column->addWidget(new QvStyledText(caption, QvType::caption()));
    value_ = new QvStyledText(QString(), QvType::mono().withSize(18).withWeight(700));
    column->addWidget(value_);
  }
  // The style is rebuilt in full because the colour is part of it; size and weight must match
  // those given in the constructor, or the digits change shape on the first value.
  void setValue(const QString& value, QRgb color) {
    value_->setText(value);
    value_->setStyle(QvType::mono().withSize(18).withWeight(700).withColor(token(color)));
  }
  QString value() const { return value_->text(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, QRectF(rect()), 10, token(QvColors::popup), token(QvColors::border));
  }

 private:
  QvStyledText* value_ = nullptr;
};

AtlasWork::AtlasWork(QWidget* parent) : QWidget(parent) {
  column_ = bareColumn(this);
  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(10);
  header->addWidget(new QvSectionLabel(QStringLiteral("Trang")), 0, Qt::AlignVCenter);
  auto* chipHolder = new QWidget;
  chipRow_ = new QvWrapLayout(6, 6, chipHolder);
  chipRow_->setContentsMargins(0, 0, 0, 0);
  header->addWidget(chipHolder, 0, Qt::AlignVCenter);
  note_ = new QvElidedLine(QString(), QvType::mono12().withColor(token(QvColors::textMuted)));
  note_->setObjectName(QStringLiteral("atlas-page-note"));
  // The only header item with stretch, so the note takes the width that label and chips leave
  // over.
  header->addWidget(note_, 1, Qt::AlignVCenter);
  column_->addLayout(header);

  warning_ = new QvStyledText(QString(), QvType::mono12().withColor(token(QvColors::warning)));
  warning_->setObjectName(QStringLiteral("atlas-unplaced"));
  warning_->setContentsMargins(0, 8, 0, 0);
  warning_->hide();
  column_->addWidget(warning_);
  column_->addSpacing(12);

  preview_ = new AtlasPagePreview;
  // The checkerboard wraps the preview and fills the box around the page too, so transparent
  // pixels show the pattern through.
  auto* checker = new QvCheckerboard(8, token(kCheckerCell), token(QvColors::popup), preview_);
  previewBox_ = new QWidget;
  auto* boxLayout = new QVBoxLayout(previewBox_);
  boxLayout->setContentsMargins(1, 1, 1, 1);
  boxLayout->addWidget(checker);
  // A starting height only; updateBounded settles the real one once the widget has its place in
  // the window.
  previewBox_->setFixedHeight(kUnboundedPreviewHeight);
  column_->addWidget(previewBox_);
  column_->addSpacing(12);

  auto* figures = new QWidget;
  figureGrid_ = new QGridLayout(figures);
  figureGrid_->setContentsMargins(0, 0, 0, 0);
  figureGrid_->setSpacing(kFigureGap);
  // The order is fixed: setState addresses the cards by index, so moving a caption here without
  // its value there would mislabel the figures.
  for (const char* caption : {"Lấp đầy", "Số trang", "Bộ nhớ GPU", "Lần vẽ (draw call)"}) {
    cards_.push_back(new FigureCard(QString::fromUtf8(caption)));
  }
  column_->addWidget(figures);
  // Needs the grid and all four cards. Until this runs the cards are in no layout.
  placeFigures();
}

void AtlasWork::setState(State state) {
  state_ = std::move(state);
  // Unlike the sprite rows, surplus chips are deleted, from the end so that the index of each
  // remaining chip still equals its page. Going from three pages to one deletes chips 2 and 1;
  // going back creates them anew. Deleting a widget also takes it out of its layout.
  while (chips_.size() > state_.chips.size()) {
    delete chips_.back();
    chips_.pop_back();
  }
  for (std::size_t i = 0; i < state_.chips.size(); ++i) {
    if (i == chips_.size()) {
      chips_.push_back(new AtlasChip(state_.chips[i], false));
      chips_.back()->setObjectName(QStringLiteral("atlas-page-") + QString::number(i));
      chipRow_->addWidget(chips_.back());
    }
    const int index = static_cast<int>(i);
    // At most one chip is selected, the one whose index equals the page; a page outside the chips
    // selects none. The tap closure carries its own index and callback copy.
    chips_[i]->setState(state_.chips[i], index == state_.page,
                        state_.onPage ? std::function<void()>([onPage = state_.onPage, index] { onPage(index); })
                                      : std::function<void()>());
  }
  note_->setText(state_.note);
  warning_->setText(state_.warning);
  // Hiding the empty warning takes it out of the column, so its top margin leaves no gap.
  warning_->setVisible(!state_.warning.isEmpty());
  preview_->setState(state_.preview);
  const AtlasFigures& f = state_.figures;
  cards_[0]->setValue(f.fill, QvColors::success);
  cards_[1]->setValue(f.pages, f.manyPages ? QvColors::warning : QvColors::textStrong);
  cards_[2]->setValue(f.gpu, QvColors::textStrong);
  cards_[3]->setValue(f.drawCalls, QvColors::textStrong);
}

// Null for a negative page or one past the last chip, so callers can probe without knowing the
// count.
AtlasChip* AtlasWork::chip(int page) const {
  return page >= 0 && page < chipCount() ? chips_[static_cast<std::size_t>(page)] : nullptr;
}

QString AtlasWork::figure(int index) const { return cards_.at(static_cast<std::size_t>(index))->value(); }

// Puts the four cards in one line when there is width for it, else in two lines of two. Card i
// goes to row i / perLine and column i % perLine: with two per line, card 3 lands in row 1, column
// 1.
void AtlasWork::placeFigures() {
  const int perLine = width() >= kOneLineFiguresWidth ? 4 : 2;
  // Resizing calls this often; the grid is rebuilt only when the number per line really changes.
  if (perLine == perLine_) return;
  perLine_ = perLine;
  for (FigureCard* card : cards_) figureGrid_->removeWidget(card);
  for (int i = 0; i < 4; ++i) figureGrid_->addWidget(cards_[static_cast<std::size_t>(i)], i / perLine, i % perLine);
  // Columns past the last used one are set back to 0. Otherwise columns 2 and 3 would keep their
  // stretch after going from four to two per line and hold half of the width empty.
  for (int c = 0; c < 4; ++c) figureGrid_->setColumnStretch(c, c < perLine ? 1 : 0);
}

void AtlasWork::updateBounded() {
  // The frame scrolls the work area in its narrow and hinge arrangements: there it has no bounded height.
  // The wide arrangement bounds it by the body, scrolling only blocks that outgrow the body.
  bool scrolled = false;
  const AssetToolLayout* frame = nullptr;
  // Goes all the way up instead of stopping at the first match, since a scroll area may sit above
  // or below the frame. The nearest AssetToolLayout is the one that counts.
  for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
    scrolled = scrolled || qobject_cast<QScrollArea*>(up);
    if (!frame) frame = qobject_cast<AssetToolLayout*>(up);
  }
  const bool bounded = !scrolled || (frame && frame->arrangementShown() == AssetToolLayout::Arrangement::wide);
  // boundedKnown_ lets the first call through even when the result equals the initial value of
  // bounded_; later calls act only on a change.
  if (boundedKnown_ && bounded == bounded_) return;
  boundedKnown_ = true;
  bounded_ = bounded;
  if (bounded) {
    // setFixedHeight had set both the minimum and the maximum, so both must be released before the
    // stretch factor can give the preview the height left in the column.
    previewBox_->setMinimumHeight(0);
    previewBox_->setMaximumHeight(QWIDGETSIZE_MAX);
    column_->setStretchFactor(previewBox_, 1);
  } else {
    // Inside scrolling content there is no leftover height to share out, so the preview needs a
    // height of its own.
    previewBox_->setFixedHeight(kUnboundedPreviewHeight);
    column_->setStretchFactor(previewBox_, 0);
  }
}

void AtlasWork::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFigures();
  updateBounded();
}

void AtlasWork::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The answer depends on the parents, and being placed under other parents need not bring a
  // resize, so it is checked again on showing.
  updateBounded();
}

AtlasOptionsPanel::AtlasOptionsPanel(QWidget* parent) : QWidget(parent) {
  auto* column = bareColumn(this);
  const auto segments = [](std::initializer_list<std::pair<int, QString>> items) {
    std::vector<QvSegment> out;
    for (const auto& [value, label] : items) out.push_back({QVariant(value), label, {}});
    return out;
  };
  // Each control reports to the present state's callback, read when it fires.
  maxSize_ = new LabeledSegments(QStringLiteral("Kích thước tối đa"),
                                 segments({{256, QStringLiteral("256")}, {512, QStringLiteral("512")}, {1024, QStringLiteral("1024")}}),
                                 QVariant(256), [this](const QVariant& v) {
                                   // Sends the present options with this one field replaced. The
                                   // receiver may answer with setState on this panel, which
                                   // overwrites state_ and its callbacks while the call is still
                                   // running; calling state_.onOptions directly would then destroy
                                   // the function in use. The other controls follow the same
                                   // pattern.
                                   callCopy(state_.onOptions, state_.options.copyWith({.maxSize = v.toInt()}));
                                 });
  maxSize_->setObjectName(QStringLiteral("atlas-max-size"));
  padding_ = new LabeledSegments(QStringLiteral("Khoảng đệm giữa khung"),
                                 segments({{0, QStringLiteral("0 px")}, {1, QStringLiteral("1 px")}, {2, QStringLiteral("2 px")}}),
                                 QVariant(1), [this](const QVariant& v) {
                                   callCopy(state_.onOptions, state_.options.copyWith({.padding = v.toInt()}));
                                 });
  padding_->setObjectName(QStringLiteral("atlas-padding"));
  std::vector<QvSegment> formats;
  for (const auto& row : kAtlasFormats.rows()) {
    // The format travels as its integer value: stored here, cast back in the callback below and
    // matched again in setState. The label is converted with an explicit length, so it need not
    // end in a null character.
    formats.push_back({QVariant(static_cast<int>(row.value)), QString::fromUtf8(row.label.data(), qsizetype(row.label.size())), {}});
  }
  format_ = new LabeledSegments(QStringLiteral("Định dạng engine"), std::move(formats), QVariant(0), [this](const QVariant& v) {
    callCopy(state_.onFormat, static_cast<AtlasFormat>(v.toInt()));
  });
  format_->setObjectName(QStringLiteral("atlas-format"));
  for (LabeledSegments* piece : {maxSize_, padding_, format_}) {
    column->addWidget(piece);
    column->addSpacing(14);
  }
  // The true given here and the values given to the segments above only fill the controls until
  // the first setState replaces them.
  trim_ = new SwitchRow({QStringLiteral("Cắt viền trong suốt"), QStringLiteral("Giảm diện tích, lưu offset để căn gốc"), true,
                         [this](bool on) {
                           callCopy(state_.onOptions, state_.options.copyWith({.trim = on}));
                         }, std::nullopt});
  trim_->setObjectName(QStringLiteral("atlas-trim"));
  pot_ = new SwitchRow({QStringLiteral("Kích thước luỹ thừa 2"), QStringLiteral("Tương thích GPU di động đời cũ"), true,
                        [this](bool on) {
                          callCopy(state_.onOptions, state_.options.copyWith({.pot = on}));
                        }, std::nullopt});
  pot_->setObjectName(QStringLiteral("atlas-pot"));
  outlines_ = new SwitchRow({QStringLiteral("Hiện khung từng sprite"), QStringLiteral("Chỉ để xem, không xuất"), true,
                             [this](bool on) {
                               callCopy(state_.onOutlines, on);
                             }, std::nullopt});
  outlines_->setObjectName(QStringLiteral("atlas-outlines"));
  column->addWidget(trim_);
  column->addSpacing(10);
  column->addWidget(pot_);
  column->addSpacing(10);
  column->addWidget(outlines_);
  column->addSpacing(14);
  column->addWidget(new QvStyledText(QStringLiteral("Độ phân giải (chọn nhiều)"), QvType::caption()));
  column->addSpacing(6);
  auto* scales = new QHBoxLayout;
  scales->setContentsMargins(0, 0, 0, 0);
  scales->setSpacing(6);
  // Chips are added in ascending order from 1, which makes scale s the entry s - 1 of scaleChips_;
  // setState and scaleChip both count on that.
  for (int scale = 1; scale <= AtlasRules::kMaxScale; ++scale) {
    auto* chip = new AtlasChip(QStringLiteral("@") + QString::number(scale) + QStringLiteral("x"), true);
    chip->setObjectName(QStringLiteral("atlas-scale-") + QString::number(scale));
    scales->addWidget(chip, 1);
    scaleChips_.push_back(chip);
  }
  column->addLayout(scales);
  column->addSpacing(24);
  files_ = new MonoNote(QStringLiteral("Tệp sẽ tạo"), {});
  files_->setObjectName(QStringLiteral("atlas-files"));
  column->addWidget(files_);
}

void AtlasOptionsPanel::setState(State state) {
  state_ = std::move(state);
  maxSize_->setValue(QVariant(state_.options.maxSize));
  padding_->setValue(QVariant(state_.options.padding));
  format_->setValue(QVariant(static_cast<int>(state_.format)));
  // Reads each switch's own state, changes the value alone and writes it back, so that the texts
  // and the callback given in the constructor survive.
  for (SwitchRow* row : {trim_, pot_, outlines_}) {
    SwitchRow::State look = row->state();
    look.value = row == trim_ ? state_.options.trim : row == pot_ ? state_.options.pot : state_.showOutlines;
    row->setState(std::move(look));
  }
  for (int scale = 1; scale <= AtlasRules::kMaxScale; ++scale) {
    AtlasChip* chip = scaleChips_[static_cast<std::size_t>(scale - 1)];
    // Each chip is switched by membership in the set, so several can be on at once. The label is
    // passed back unchanged because AtlasChip::setState always replaces it.
    chip->setState(chip->label(), state_.scales.contains(scale),
                   state_.onScale ? std::function<void()>([onScale = state_.onScale, scale] { onScale(scale); })
                                  : std::function<void()>());
  }
  files_->setLines(state_.fileLines);
}

// Takes the scale itself, not an index: 1 gives the first chip, while 0 or anything above
// kMaxScale gives null.
AtlasChip* AtlasOptionsPanel::scaleChip(int scale) const {
  return scale >= 1 && scale <= AtlasRules::kMaxScale ? scaleChips_[static_cast<std::size_t>(scale - 1)] : nullptr;
}

}  // namespace quorvel
