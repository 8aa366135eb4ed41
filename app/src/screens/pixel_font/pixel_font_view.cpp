/*
 * Builds the panels of the pixel-font tool once, in the constructor, and afterwards refreshes the
 * same widgets from each State passed to setState. It holds no editing data of its own: what the
 * user does goes out through the callbacks in state_, and the outcome returns as a new State. The
 * text field, the zoom, the spacing and the canvas look their callback up in state_ when they need
 * it, while the keys, the buttons and the glyph editor are handed theirs anew each time. The
 * canvas also reports its size, so that the preview can be rendered to fit it.
 */
#include "app/src/screens/pixel_font/pixel_font_view.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/screens/asset_tools/asset_tool_blocks.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/asset_tools/asset_tool_pieces.h"
#include "app/src/screens/asset_tools/beside_or_below.h"
#include "app/src/screens/asset_tools/choice_box.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kSegmentsWidth = 150;
constexpr int kSwatchSide = 44;
constexpr int kFigureRowHeight = 38;

QvStyledText* caption(const QString& text) { return new QvStyledText(text, QvType::caption()); }

QvTextStyle monoMuted() { return QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)); }

// A colour swatch's face: the colour as a rounded square inset 3 px with a faint white line.
class SwatchFace final : public QWidget {
 public:
  explicit SwatchFace(QRgb color) : color_(color) {
    setFixedSize(kSwatchSide, kSwatchSide);
    // The face covers the box that holds it, so the mouse has to pass through for the box to get
    // the tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.setBrush(QColor::fromRgba(color_));
    // The extra half pixel centres the 1 px pen on a pixel and keeps the straight edges sharp:
    // with a side of 44 the outline runs from 3.5 to 40.5, which fills pixels 3 and 40 and leaves
    // 3 px free on each side.
    painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
  }

 private:
  QRgb color_;
};

// A fixed-height row of a caption left and a monospaced value right, with a line on top when asked.
class FigureRow final : public QWidget {
 public:
  FigureRow(const QString& label, bool lineOnTop) : lineOnTop_(lineOnTop) {
    setFixedHeight(kFigureRowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(caption(label), 1, Qt::AlignVCenter);
    value_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textStrong)));
    value_->setAlignment(Qt::AlignRight);
    row->addWidget(value_, 1, Qt::AlignVCenter);
  }
  QvElidedLine* value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The line lies inside the fixed height, so rows with and without it are equally tall.
    if (lineOnTop_) QPainter(this).fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(QvColors::border));
  }

 private:
  bool lineOnTop_;
  QvElidedLine* value_ = nullptr;
};

}  // namespace

// The rendered sample at the zoom, top-left in a rounded box; reports its room when resized.
class PixelFontView::Canvas final : public QWidget {
 public:
  explicit Canvas(PixelFontView* view) : view_(view) {
    setObjectName(QStringLiteral("font-preview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(17);
  }
  void setImage(std::shared_ptr<const PixelBuffer> image, int zoom, const QString& label) {
    setAccessibleName(label);
    // Buffers are compared by address, not by pixels: a newly rendered one repaints even if it
    // looks the same. The accessible name is set before this return, so it follows the text in
    // either case.
    if (image == image_ && zoom == zoom_) return;
    image_ = std::move(image);
    zoom_ = zoom;
    update();
  }
  const std::shared_ptr<const PixelBuffer>& image() const { return image_; }
  QSize sizeHint() const override { return {400, kScrollingCanvasHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(shape, QColor::fromRgba(kCanvasFill));
    // Without an image only the empty rounded box shows.
    if (!image_) return;
    painter.setClipPath(shape);
    // The box's curved edge needs smoothing, but the font's pixels must stay hard squares, so
    // antialiasing goes off between the two. The clip set just before cuts the image at the
    // rounded corners.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One image pixel becomes zoom_ × zoom_ screen pixels: 200 × 100 at zoom 3 covers 600 × 300,
    // from the top-left corner.
    QvPixelPainter(image_, std::nullopt).paint(painter, QSizeF(image_->width() * zoom_, image_->height() * zoom_));
  }
  void resizeEvent(QResizeEvent*) override {
    // Before the first setState there is no callback and the resize goes unreported. The callback
    // is copied because it may lead to setState, which replaces state_ while the call is still
    // running.
    if (const auto report = view_->state_.onPreviewRoom) report(size());
  }

 private:
  // The view is kept instead of a callback, so that each resize uses the one from the latest
  // state.
  PixelFontView* view_;
  std::shared_ptr<const PixelBuffer> image_;
  int zoom_ = 1;
};

// The panels come before the frame because it takes them as parts. The build methods also fill the
// member pointers that setState uses without checking, so each must run before the first state
// arrives.
PixelFontView::PixelFontView(QWidget* parent) : QWidget(parent) {
  export_ = exportAction(QStringLiteral("Xuất font"));
  AssetToolLayout::Parts parts;
  parts.leftPanel = buildLeft();
  parts.work = buildWork();
  parts.rightPanel = buildRight();
  parts.actions = {export_};
  AssetToolLayout::State frame;
  frame.rightWidth = 320;
  frame_ = new AssetToolLayout(std::move(parts), std::move(frame));
  bareColumn(this)->addWidget(frame_);
}

QWidget* PixelFontView::buildLeft() {
  auto* panel = new QWidget;
  auto* column = bareColumn(panel);
  // The number is the most columns a grid may use. With room for all seven, the 27 letters take
  // four rows, the last with six keys; the 16 signs fill two rows of eight.
  letters_ = new FontKeyGrid(7);
  signs_ = new FontKeyGrid(8);
  marks_ = new FontKeyGrid(4);
  column->addWidget(new SectionTitle(QStringLiteral("Chữ cái")));
  column->addWidget(letters_);
  column->addSpacing(16);
  column->addWidget(new SectionTitle(QStringLiteral("Số & dấu câu")));
  column->addWidget(signs_);
  column->addSpacing(16);
  column->addWidget(new SectionTitle(QStringLiteral("Dấu tiếng Việt")));
  column->addWidget(marks_);
  return panel;
}

QWidget* PixelFontView::buildWork() {
  // The watcher captures this and reads top_ when it is called, because top_ is only made further
  // down. No width may be reported before then.
  auto* work = new WidthWatcher([this](int width) { top_->arrange(width); });
  auto* column = bareColumn(work);

  editorColumn_ = new QWidget;
  auto* editorColumn = bareColumn(editorColumn_);
  auto* header = new QHBoxLayout;
  header->setSpacing(10);
  header->addWidget(new QvSectionLabel(QStringLiteral("Đang sửa")), 0, Qt::AlignBottom);
  selectionName_ = new QvElidedLine(QString(), QvType::mono().withSize(18).withWeight(700).withColor(QColor::fromRgba(QvColors::textStrong)));
  selectionName_->setObjectName(QStringLiteral("font-selection"));
  // The text is empty until the first state, so a minimum width holds its place in the header; the
  // same goes for the size beside it.
  selectionName_->setMinimumWidth(80);
  header->addWidget(selectionName_, 0, Qt::AlignBottom);
  sizeText_ = new QvElidedLine(QString(), monoMuted());
  sizeText_->setObjectName(QStringLiteral("font-size"));
  sizeText_->setMinimumWidth(90);
  header->addWidget(sizeText_, 0, Qt::AlignBottom);
  header->addStretch(1);
  editorColumn->addLayout(header);
  editorColumn->addSpacing(10);
  editor_ = new GlyphEditor;
  editorColumn->addWidget(editor_, 0, Qt::AlignLeft);
  editorColumn->addSpacing(12);
  auto* buttons = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, buttons);
  wrap->setContentsMargins(0, 0, 0, 0);
  // A spoken label is given only where the visible one is too terse, as with "– cột". An empty one
  // leaves the button's default untouched.
  const auto button = [wrap](const QString& label, const QString& semantic) {
    auto* b = new QvButton(label, QvButtonVariant::secondary, QvButtonSize::regular);
    if (!semantic.isEmpty()) b->setButtonSemanticLabel(semantic);
    wrap->addWidget(b);
    return b;
  };
  narrow_ = button(QStringLiteral("– cột"), QStringLiteral("Bớt một cột"));
  narrow_->setObjectName(QStringLiteral("font-narrow"));
  widen_ = button(QStringLiteral("+ cột"), QStringLiteral("Thêm một cột"));
  widen_->setObjectName(QStringLiteral("font-widen"));
  clear_ = button(QStringLiteral("Xoá trắng"), QString());
  clear_->setObjectName(QStringLiteral("font-clear"));
  reset_ = button(QStringLiteral("Mặc định"), QString());
  reset_->setObjectName(QStringLiteral("font-reset"));
  editorColumn->addWidget(buttons);

  // The compose card: letters drawn with the font as it is now.
  auto* composeBody = new QWidget;
  auto* composeColumn = bareColumn(composeBody, 8);
  composeColumn->addWidget(new QvStyledText(QStringLiteral("Ghép dấu tự động"), QvType::bodySmall().withWeight(600)));
  // The 27 here is plain text that repeats the length of the screen's kLetters table, and the 8 is
  // the number of marks; neither is computed, so a change to either set needs this sentence
  // changed too.
  composeColumn->addWidget(new QvStyledText(
      QStringLiteral("Chỉ cần vẽ 27 chữ cái và 8 dấu. Mọi chữ có dấu được ghép lúc hiển thị: dấu mũ/trăng nằm sát "
                     "chữ, dấu thanh xếp phía trên, dấu nặng ở dưới."),
      QvType::caption()));
  auto* chips = new QWidget;
  auto* chipWrap = new QvWrapLayout(6, 6, chips);
  chipWrap->setContentsMargins(0, 0, 0, 0);
  // Six chips for the six samples the screen sends. setState fills chips and samples in pairs up
  // to the shorter list, so a seventh sample would need a seventh chip.
  for (int i = 0; i < 6; ++i) {
    auto* chip = new QWidget;
    auto* chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(8, 4, 8, 4);
    chipRow->setSpacing(6);
    auto* image = new QvPixelImage(nullptr, 2);
    chipRow->addWidget(image);
    auto* label = caption(QString());
    label->setStyle(QvType::caption().withSize(12));
    // The six captions share this name on purpose: setState searches for it inside one chip at a
    // time, where it is unique.
    label->setObjectName(QStringLiteral("sample-caption"));
    chipRow->addWidget(label);
    chipWrap->addWidget(chip);
    // Only the image is remembered. Its parent is the chip, and through that setState reaches the
    // caption and names the chip.
    sampleImages_.push_back(image);
  }
  composeColumn->addWidget(chips);
  composeCount_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::success)));
  composeColumn->addWidget(composeCount_);
  compose_ = new PanelCard(composeBody, QMargins(16, 16, 16, 16), QColor::fromRgba(QvColors::raised));
  compose_->setObjectName(QStringLiteral("font-compose"));

  // Whether the card sits beside the editor or under it is decided by the width that the watcher
  // above passes to arrange().
  top_ = new BesideOrBelow(editorColumn_, compose_, {.besideFrom = kSideBySideMinWidth});
  column->addWidget(top_);
  column->addSpacing(18);
  // The stretch gives the preview card the height left over, and the canvas takes it in turn
  // through its own stretch inside the card.
  column->addWidget(buildPreviewCard(), 1);
  return work;
}

QWidget* PixelFontView::buildPreviewCard() {
  auto* body = new QWidget;
  auto* column = bareColumn(body);
  auto* textRow = new QHBoxLayout;
  textRow->setSpacing(10);
  textRow->addWidget(caption(QStringLiteral("Câu thử")), 0, Qt::AlignVCenter);
  text_ = new QvTextField;
  text_->setHint(QStringLiteral("Gõ câu tiếng Việt"));
  text_->setFieldKey(QStringLiteral("font-text"));
  text_->setOnChanged([this](const QString& text) {
    // Looked up at each change, since the field is connected once but the state is replaced often.
    // The copy keeps the function alive while its own call leads to a new state_.
    if (const auto act = state_.onText) act(text);
  });
  textRow->addWidget(text_, 1);
  column->addLayout(textRow);
  column->addSpacing(12);

  // Two rows of controls: the zoom and the spacing, then the colours and the shadow.
  QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
  const auto labelled = [](QHBoxLayout* row, const QString& label, QWidget* control) {
    row->setSpacing(10);
    row->addWidget(caption(label), 0, Qt::AlignVCenter);
    row->addWidget(control, 0, Qt::AlignVCenter);
  };
  // The chosen value later divides the preview's room, so an option has to be at least 1. The
  // preset 2 lasts until the first state sets the zoom.
  zoom_ = new QvSegmented({{2, QStringLiteral("×2"), {}}, {3, QStringLiteral("×3"), {}}, {4, QStringLiteral("×4"), {}}}, 2, 44);
  zoom_->setObjectName(QStringLiteral("font-zoom"));
  zoom_->setFixedWidth(kSegmentsWidth);
  zoom_->setOnChanged([this](const QVariant& value) {
    if (const auto act = state_.onZoom) act(value.toInt());
  });
  labelled(rows[0], QStringLiteral("Phóng"), zoom_);
  spacing_ = new QvSegmented({{0, QStringLiteral("0 px"), {}}, {1, QStringLiteral("1 px"), {}}, {2, QStringLiteral("2 px"), {}}}, 1, 44);
  spacing_->setObjectName(QStringLiteral("font-spacing"));
  spacing_->setFixedWidth(kSegmentsWidth);
  spacing_->setOnChanged([this](const QVariant& value) {
    if (const auto act = state_.onSpacing) act(value.toInt());
  });
  rows[0]->addSpacing(10);
  labelled(rows[0], QStringLiteral("Khoảng chữ"), spacing_);
  rows[0]->addStretch(1);
  auto* swatchRow = new QWidget;
  auto* swatches = new QHBoxLayout(swatchRow);
  swatches->setContentsMargins(0, 0, 0, 0);
  swatches->setSpacing(6);
  // Four boxes for the screen's four swatches, empty until setState puts the colours in.
  for (int i = 0; i < 4; ++i) {
    auto* box = new ChoiceBox(8);
    box->setOutlineOnly(true);
    swatches->addWidget(box);
    swatches_.push_back(box);
  }
  labelled(rows[1], QStringLiteral("Màu"), swatchRow);
  shadow_ = new ChoiceBox(8);
  shadow_->setToggle(true);
  shadow_->setObjectName(QStringLiteral("font-shadow"));
  shadow_->setSemanticLabel(QStringLiteral("Bóng đổ 1 px"));
  auto* shadowLabel = new QWidget;
  auto* shadowRow = new QHBoxLayout(shadowLabel);
  shadowRow->setContentsMargins(12, 0, 12, 0);
  shadowRow->addWidget(new QvStyledText(QStringLiteral("Bóng đổ 1 px"), QvType::bodySmall()));
  shadowLabel->setFixedHeight(44);
  // As with SwatchFace, the tap has to reach the ChoiceBox under the label.
  shadowLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  shadow_->setContent(shadowLabel);
  rows[1]->addSpacing(10);
  rows[1]->addWidget(shadow_, 0, Qt::AlignVCenter);
  rows[1]->addStretch(1);
  // The two rows have no parent until now; adding them to the column is what gives their controls
  // to the card's body.
  column->addLayout(rows[0]);
  column->addSpacing(10);
  column->addLayout(rows[1]);
  column->addSpacing(12);
  canvas_ = new Canvas(this);
  column->addWidget(canvas_, 1);
  auto* card = new PanelCard(body, QMargins(16, 16, 16, 16), QColor::fromRgba(QvColors::raised));
  card->setObjectName(QStringLiteral("font-preview-card"));
  return card;
}

QWidget* PixelFontView::buildRight() {
  auto* panel = new QWidget;
  auto* column = bareColumn(panel);
  column->addWidget(new SectionTitle(QStringLiteral("Thông số")));
  auto* figures = new QWidget;
  auto* rows = bareColumn(figures);
  // Literal texts, since the state carries no heights and the tool's edits offer no way to change
  // them. Of the figures in this panel, only the widest glyph is refreshed by setState.
  const std::pair<QString, QString> fixed[] = {{QStringLiteral("Chiều cao chữ"), QStringLiteral("7 px")},
                                               {QStringLiteral("Phần trên cho dấu"), QStringLiteral("6 px")},
                                               {QStringLiteral("Phần dưới (dấu nặng)"), QStringLiteral("2 px")},
                                               {QStringLiteral("Chiều cao dòng"), QStringLiteral("17 px")}};
  for (const auto& [label, value] : fixed) {
    // The count is read before the new row is added: it is 0 for the first row, which gets no
    // line, and above 0 for the others. The lines therefore fall only between rows.
    auto* row = new FigureRow(label, rows->count() > 0);
    row->value()->setText(value);
    rows->addWidget(row);
  }
  auto* widest = new FigureRow(QStringLiteral("Rộng nhất"), true);
  // Only the value is kept for setState; the row itself belongs to the panel.
  widest_ = widest->value();
  widest_->setObjectName(QStringLiteral("font-widest"));
  rows->addWidget(widest);
  column->addWidget(new PanelCard(figures, QMargins(0, 0, 0, 0)));
  column->addSpacing(14);

  auto* tip = new QWidget;
  auto* tipColumn = bareColumn(tip, 6);
  tipColumn->addWidget(new QvStyledText(QStringLiteral("Mẹo đọc rõ trên điện thoại"), QvType::bodySmall().withWeight(600)));
  tipColumn->addWidget(new QvStyledText(
      QStringLiteral("Dùng tỉ lệ nguyên ×2 hoặc ×3, bóng đổ 1 px khi chữ nằm trên nền nhiều màu, và giữ khoảng chữ 1 px."),
      QvType::caption()));
  column->addWidget(new PanelCard(tip, QMargins(14, 14, 14, 14), QColor::fromRgba(QvColors::raised)));
  column->addSpacing(24);

  auto* note = new QWidget;
  auto* noteColumn = bareColumn(note, 4);
  noteColumn->addWidget(new QvStyledText(QStringLiteral("Xuất"), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textStrong))));
  for (const QString& line : {QStringLiteral("BMFont .fnt + .png"), QStringLiteral("Godot FontFile · Unity TMP"),
                              QStringLiteral("TTF pixel (mỗi pixel 1 ô vuông)")}) {
    noteColumn->addWidget(new QvStyledText(line, monoMuted().withHeight(1.8)));
  }
  auto* noteBox = new PanelCard(note, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::inset));
  noteBox->setRadius(10);
  column->addWidget(noteBox);
  return panel;
}

bool PixelFontView::composeBesideEditor() const { return top_->beside(); }

QWidget* PixelFontView::previewCanvas() const { return canvas_; }

QSize PixelFontView::previewRoom() const { return canvas_->size(); }

void PixelFontView::setState(State state) {
  // Stored before anything else, because everything below reads state_, and so does a callback
  // that fires while the widgets are being updated.
  state_ = std::move(state);
  showProjectTool(*frame_, QStringLiteral("Font pixel tiếng Việt"), state_.subtitle, [this] {
    if (const auto back = state_.onBack) back();
  }, 320);
  export_->setOnPressed(state_.onExport);

  // The screen fills these lists from fixed sets, so their lengths stay the same from state to
  // state, which suits grids that make their keys only once.
  letters_->setKeys(state_.letters);
  signs_->setKeys(state_.signs);
  marks_->setKeys(state_.marks);

  selectionName_->setText(state_.selectionName);
  sizeText_->setText(state_.sizeText);
  editor_->setBitmap(state_.bitmap, state_.showBaseline);
  // During a stroke this runs inside the editor's own mouse handler, by way of the screen's sync,
  // and replaces the very action that is being carried out.
  editor_->setActions(state_.onStart, state_.onDrag, state_.onEnd);
  // Any of these four may be an empty function; the screen sends no onNarrow, for instance, when
  // no column can be removed.
  narrow_->setOnPressed(state_.onNarrow);
  widen_->setOnPressed(state_.onWiden);
  clear_->setOnPressed(state_.onClear);
  reset_->setOnPressed(state_.onReset);

  for (std::size_t i = 0; i < sampleImages_.size() && i < state_.samples.size(); ++i) {
    const ComposeSample& sample = state_.samples[i];
    QvPixelImage* image = sampleImages_[i];
    image->setPixels(sample.image);
    image->setSemanticLabel(sample.letter);
    image->parentWidget()->setObjectName(QStringLiteral("sample-") + sample.letter);
    // The result is used without a check, so each chip must keep a caption with this object name.
    image->parentWidget()->findChild<QvStyledText*>(QStringLiteral("sample-caption"))->setText(sample.caption);
  }
  composeCount_->setText(state_.composeCount);

  // Setting the text of a line edit moves its cursor to the end. While the user types, the state
  // only echoes the field's own text, so skipping the equal case keeps the cursor in the middle of
  // a word where it was.
  if (text_->editor()->text() != state_.sampleText) text_->editor()->setText(state_.sampleText);
  zoom_->setValue(state_.zoom);
  spacing_->setValue(state_.spacing);
  for (std::size_t i = 0; i < swatches_.size() && i < state_.swatches.size(); ++i) {
    const Swatch& swatch = state_.swatches[i];
    ChoiceBox* box = swatches_[i];
    // The face is made once and keeps its first colour, so the swatch at a given position must
    // have the same colour in each state.
    if (!box->content()) box->setContent(new SwatchFace(swatch.color));
    box->setObjectName(swatch.key);
    box->setSemanticLabel(QStringLiteral("Màu chữ ") + swatch.name);
    // The choice is matched by colour, not by position; a colour that is in none of the swatches
    // leaves them all unchosen.
    box->setChosen(swatch.color == state_.color);
    // A colour in a dark frame, unless the chosen one's accent outline takes the frame's place.
    box->setLightInside(swatch.color != state_.color);
    const auto onColor = state_.onColor;
    const QRgb color = swatch.color;
    // The tap holds its own copies of the callback and the colour, because swatch refers into a
    // list that the next setState replaces. Without a callback the box gets none either, instead
    // of one that would call an empty function.
    box->setOnTap(onColor ? std::function<void()>([onColor, color] { onColor(color); }) : nullptr);
  }
  shadow_->setChosen(state_.shadow);
  // The tap carries no value: the screen flips its own flag, and the new setting comes back as
  // state_.shadow.
  shadow_->setOnTap(state_.onShadow);
  // The preview and the zoom come from the same state, so an image rendered for a third of the
  // room is also drawn at ×3. Mixing an old image with a new zoom would overfill the box or leave
  // part of it empty.
  canvas_->setImage(state_.preview, state_.zoom, state_.sampleText);

  widest_->setText(state_.widest);
}

}  // namespace quorvel
