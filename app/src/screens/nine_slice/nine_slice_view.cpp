/*
 * Builds the widget tree of the nine-slice tool once, in the constructor, and afterwards only
 * refills it. setState stores the whole State, then pushes its values and images into the cards,
 * sliders, grid, phone and comparison. Input travels the other way, through the callbacks held in
 * that State; no widget here changes the slice or the size itself. The build functions and
 * setState are tied by position: the order in which cards, rows and texts are created is the order
 * in which setState addresses them. The private widgets paint themselves from the last image they
 * were given and accept a null one.
 */
#include "app/src/screens/nine_slice/nine_slice_view.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLinearGradient>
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
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kRowHeight = 44;
constexpr int kGridScale = 20;
// 16 sprite pixels at 20 give a side of 320; the 16 recurs as a literal in the guide positions, so
// this painting holds for 16-pixel sprites.
constexpr int kGridSide = 16 * kGridScale;
// Used three times: as the margin of the grid widget, as the length the guides stick out, and as
// the part taken off the gap to the legend.
constexpr int kGuideOverrun = 8;
constexpr QRgb kCheckerCell = 0xFF262A31;
constexpr QRgb kGuideVertical = 0xFFE5C07B;
constexpr QRgb kGuideHorizontal = 0xFFC678DD;
constexpr int kPhoneWidth = 680;
constexpr int kPhoneHeight = 300;
constexpr int kPhoneScale = 3;
constexpr QRgb kPhoneFrame = 0xFF11141A;
constexpr QRgb kScreenTop = 0xFF29366F;
constexpr QRgb kScreenMiddle = 0xFF3B5DC9;
constexpr QRgb kScreenGround = 0xFF257179;
constexpr QRgb kCompareFill = 0xFF1A1C2C;
constexpr double kCompareAspect = 1.8;
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 40;
constexpr int kTileGap = 3;

// A size of 0 keeps the size of the caption style instead of asking for a font of size zero.
QvStyledText* caption(const QString& text, int size = 0) {
  return new QvStyledText(text, size ? QvType::caption().withSize(size) : QvType::caption());
}

}  // namespace

// A caption, a slider in whole steps and the value: one 44 px row.
class NineSliceView::SliderRow final : public QWidget {
 public:
  // The key becomes the object name, while the label serves both as the visible caption and as the
  // name handed to the slider. The built-in slider header is switched off because this row draws
  // its own caption and value.
  SliderRow(const QString& label, int min, int max, const QString& key) {
    setObjectName(key);
    setFixedHeight(kRowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* name = caption(label);
    name->setFixedWidth(44);
    row->addWidget(name, 0, Qt::AlignVCenter);
    // The range is divided into max - min steps so that it lands on whole numbers: a margin of
    // 1..7 has 6 steps. The slider starts at min until set() brings the real value.
    slider_ = new QvSlider(label, min, min, max, max - min, [](double v) { return QString::number(std::lround(v)); });
    slider_->setHeaderVisible(false);
    row->addWidget(slider_, 1, Qt::AlignVCenter);
    value_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textStrong)));
    value_->setAlignment(Qt::AlignRight);
    value_->setFixedWidth(28);
    row->addWidget(value_, 0, Qt::AlignVCenter);
  }
  // Shows a value and replaces the callback. The new callback is installed after the value is set,
  // so setting the value cannot reach it. The slider speaks in doubles, hence the rounding: 4.6 is
  // reported as 5. An empty callback is passed on as nullptr, because wrapping it would throw
  // std::bad_function_call on the first change.
  void set(int value, std::function<void(int)> onChanged) {
    slider_->setValue(value);
    value_->setText(QString::number(value));
    slider_->setOnChanged(onChanged ? std::function<void(double)>([onChanged](double v) { onChanged(int(std::lround(v))); })
                                    : nullptr);
  }
  QvSlider* slider() const { return slider_; }

 private:
  QvSlider* slider_ = nullptr;
  QvElidedLine* value_ = nullptr;
};

// The sprite at ×20 over a checkerboard, with the four cut lines dashed over it (overrunning by 8 px).
class NineSliceView::SourceGrid final : public QWidget {
 public:
  SourceGrid() {
    setObjectName(QStringLiteral("ns-source"));
    // The guides need room outside the sprite, so the widget is 320 + 2 * 8 = 336 on a side.
    setFixedSize(kGridSide + 2 * kGuideOverrun, kGridSide + 2 * kGuideOverrun);
  }
  // The accessible name is refreshed before the early return. Images are compared by pointer, so a
  // repaint needs a new buffer object or another slice; equal pixels in a new buffer still
  // repaint.
  void set(Image image, const NineSlice& slice) {
    setAccessibleName(QStringLiteral("Sprite nguồn, lề trái %1, phải %2, trên %3, dưới %4")
                          .arg(slice.left()).arg(slice.right()).arg(slice.top()).arg(slice.bottom()));
    if (image == image_ && slice == slice_) return;
    image_ = std::move(image);
    slice_ = slice;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Moves the origin to the grid's corner, so that the guides can start at -8 and still lie
    // inside the widget.
    painter.translate(kGuideOverrun, kGuideOverrun);
    QvCheckerPainter(kGridScale, QColor::fromRgba(kCheckerCell), QColor::fromRgba(QvColors::popup))
        .paint(painter, QSizeF(kGridSide, kGridSide));
    if (image_) QvPixelPainter(image_, std::nullopt).paint(painter, QSizeF(kGridSide, kGridSide));
    const auto guide = [&painter](QRgb color, QLineF line) {
      QPen pen(QColor::fromRgba(color), 2);
      // The default square cap would lengthen a dash by half the pen width at both ends, turning 5
      // px on and 5 px off into 7 on and 3 off.
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern({2.5, 2.5});  // in pen widths: 5 px on, 5 px off
      painter.setPen(pen);
      painter.drawLine(line);
    };
    const double low = -kGuideOverrun;
    const double high = kGridSide + kGuideOverrun;
    // Left and top margins count from the near edge: a left margin of 5 puts the line at 5 * 20 =
    // 100.
    guide(kGuideVertical, QLineF(slice_.left() * kGridScale, low, slice_.left() * kGridScale, high));
    // Right and bottom margins count back from the far edge: a right margin of 5 puts the line at
    // (16 - 5) * 20 = 220.
    guide(kGuideVertical, QLineF((16 - slice_.right()) * kGridScale, low, (16 - slice_.right()) * kGridScale, high));
    guide(kGuideHorizontal, QLineF(low, slice_.top() * kGridScale, high, slice_.top() * kGridScale));
    guide(kGuideHorizontal, QLineF(low, (16 - slice_.bottom()) * kGridScale, high, (16 - slice_.bottom()) * kGridScale));
  }

 private:
  Image image_;
  NineSlice slice_{0, 0, 0, 0};
};

// The nine regions as a 3 × 3 diagram of named tiles.
class NineSliceView::Legend final : public QWidget {
 public:
  // Three tiles and the two gaps between them come to 198 × 126; the outer tiles touch the
  // widget's edge.
  Legend() { setFixedSize(3 * kTileWidth + 2 * kTileGap, 3 * kTileHeight + 2 * kTileGap); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Row by row from the top left, matching the index arithmetic below; the bytes are UTF-8 and
    // are decoded when drawn.
    static const char* const kNames[] = {"Góc",       "Cạnh trên", "Góc",       "Cạnh trái", "Ruột",
                                         "Cạnh phải", "Góc",       "Cạnh dưới", "Góc"};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {
      // The remainder gives the column and the quotient the row: tile 5 is column 2, row 1, so it
      // starts at (134, 43).
      const QRectF tile((i % 3) * (kTileWidth + kTileGap), (i / 3) * (kTileHeight + kTileGap), kTileWidth, kTileHeight);
      QColor fill = QColor::fromRgba(QvColors::raised);
      QColor text = QColor::fromRgba(QvColors::textMuted);
      // In a 3 × 3 grid counted row by row the centre is 4, the edges are the odd indices 1, 3, 5
      // and 7, and the remaining even ones are the corners, which keep the neutral colours.
      if (i == 4) {
        fill = QvColors::withAlpha(QvColors::accent, 36);
        text = QColor::fromRgba(QvColors::accent);
      } else if (i % 2 == 1) {
        fill = QvColors::withAlpha(QvColors::warning, 36);
        text = QColor::fromRgba(QvColors::warning);
      }
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawRoundedRect(tile, 6, 6);
      QvText::draw(painter, tile, QString::fromUtf8(kNames[i]), QvType::caption().withSize(11).withColor(text),
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }
  }
};

// The sliced sprite at ×3 on a landscape phone, 680 × 300, scaled down to the width it gets.
class NineSliceView::Phone final : public QWidget {
 public:
  Phone() {
    setObjectName(QStringLiteral("ns-phone"));
    setAccessibleName(QStringLiteral("Thành phần UI 9-slice ở kích thước đã chọn"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag on the size policy a Qt layout does not treat the height as depending on
    // the width, and the phone would lose its proportions.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  void set(Image image, const QString& caption, QRgb color) {
    image_ = std::move(image);
    caption_ = caption;
    color_ = color;
    update();
  }
  // Capped at 1, so a wider widget leaves the phone at 680 instead of enlarging it. heightForWidth
  // repeats the same cap and has to stay in step with it.
  double scale() const { return std::min(1.0, width() / double(kPhoneWidth)); }
  const Image& image() const { return image_; }
  QSize sizeHint() const override { return {kPhoneWidth, kPhoneHeight}; }
  QSize minimumSizeHint() const override { return {kPhoneWidth / 4, kPhoneHeight / 4}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    // A width of 340 gives a scale of 0.5 and a height of 150. Rounding up keeps the bottom border
    // from being cut at fractional heights.
    return int(std::ceil(kPhoneHeight * std::min(1.0, width / double(kPhoneWidth))));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is laid out in the fixed 680 × 300 coordinates, whatever width the
    // widget has.
    painter.scale(scale(), scale());
    // A 1-wide pen is centred on its path, so half a unit of inset keeps the border wholly inside
    // the phone's area.
    const QRectF frame(0.5, 0.5, kPhoneWidth - 1, kPhoneHeight - 1);
    painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
    painter.setBrush(QColor::fromRgba(kPhoneFrame));
    painter.drawRoundedRect(frame, 28, 28);
    const QRectF screen(14, 14, kPhoneWidth - 28, kPhoneHeight - 28);
    QPainterPath clip;
    clip.addRoundedRect(screen, 16, 16);
    // The clip stays on for the rest of the painting, so the background, a large sprite and the
    // caption are all held within the rounded screen.
    painter.setClipPath(clip);
    QLinearGradient ground(screen.topLeft(), screen.bottomLeft());
    ground.setColorAt(0, QColor::fromRgba(kScreenTop));
    ground.setColorAt(0.6, QColor::fromRgba(kScreenMiddle));
    // Two stops almost on top of each other make a hard horizon rather than a blend: on the 272
    // high screen the ground begins about 163 below its top.
    ground.setColorAt(0.6001, QColor::fromRgba(kScreenGround));
    ground.setColorAt(1, QColor::fromRgba(kScreenGround));
    painter.fillRect(screen, ground);
    // With no sprite the phone is left empty and the caption is not drawn either, since it is
    // placed on the sprite.
    if (!image_) return;
    // A 56 × 28 sprite is shown at 168 × 84, which centres it at (256, 108) in phone coordinates.
    const QSizeF shown(image_->width() * kPhoneScale, image_->height() * kPhoneScale);
    const QRectF place(screen.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    // Smoothing helps the rounded frame, but would soften the borders of the sprite's pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.save();
    // An odd sprite size centres on a half: 57 wide is 171 shown, so the left edge 254.5 is
    // rounded to 255. The caption below keeps the unrounded rectangle.
    painter.translate(std::round(place.left()), std::round(place.top()));
    QvPixelPainter(image_, std::nullopt).paint(painter, shown);
    painter.restore();
    const QvTextStyle style =
        QvType::mono().withSize(18).withWeight(700).withLetterSpacing(1.8).withColor(QColor::fromRgba(color_));
    QvText::draw(painter, place, caption_, style, QvTextOptions::oneLine(Qt::AlignCenter).uncut());
  }

 private:
  Image image_;
  QString caption_;
  QRgb color_ = 0;
};

// The plain stretch, fitted into an area of aspect 1.8 on a dark ground.
class NineSliceView::Comparison final : public QWidget {
 public:
  Comparison() {
    setObjectName(QStringLiteral("ns-compare"));
    setAccessibleName(QStringLiteral("Co giãn thường"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  void set(Image image) {
    image_ = std::move(image);
    update();
  }
  const Image& image() const { return image_; }
  QSize sizeHint() const override { return {288, heightForWidth(288)}; }
  bool hasHeightForWidth() const override { return true; }
  // A width of 288 gives a height of 160, which is also the size hint.
  int heightForWidth(int width) const override { return int(std::lround(width / kCompareAspect)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(kCompareFill));
    if (!image_) return;
    // The scale is computed from the current widget size at each paint, so resizing needs no
    // stored state.
    const double scale = QvPixelImage::fitScale(image_->width(), image_->height(), QSizeF(size()));
    const QSizeF shown(image_->width() * scale, image_->height() * scale);
    // Centres the image, rounding the offset down to whole pixels: 7 spare pixels put 3 before it
    // and 4 after.
    painter.translate(std::floor((width() - shown.width()) / 2), std::floor((height() - shown.height()) / 2));
    QvPixelPainter(image_, std::nullopt).paint(painter, shown);
  }

 private:
  Image image_;
};

// The export button is created first because the layout parts take it along as an action. The
// three build functions fill in the member pointers that setState later uses without checking
// them, so they have to run here.
NineSliceView::NineSliceView(QWidget* parent) : QWidget(parent) {
  export_ = exportAction(QStringLiteral("Xuất kèm slice"));
  AssetToolLayout::Parts parts;
  parts.leftPanel = buildLeft();
  parts.work = buildWork();
  parts.rightPanel = buildRight();
  parts.actions = {export_};
  AssetToolLayout::State frame;
  // setState passes the same 340 to showProjectTool; the two literals are kept equal by hand.
  frame.rightWidth = 340;
  frame_ = new AssetToolLayout(std::move(parts), std::move(frame));
  bareColumn(this)->addWidget(frame_);
}

QWidget* NineSliceView::buildLeft() {
  auto* panel = new QWidget;
  auto* column = bareColumn(panel);
  column->addWidget(new SectionTitle(QStringLiteral("Thành phần UI")));
  auto* cards = new QHBoxLayout;
  cards->setSpacing(6);
  // The cards are built blank, with a null image and an empty label. setState fills them by index,
  // so three is also the greatest number of presets that can be shown.
  for (int i = 0; i < 3; ++i) {
    auto* box = new ChoiceBox(10);
    box->setMinSize(QSizeF(44, 72));
    auto* face = new QWidget;
    // The face lies over the box; letting mouse events through leaves the tap to the ChoiceBox
    // beneath.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->setFixedHeight(72);
    face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* faceColumn = bareColumn(face);
    faceColumn->addStretch(1);
    // setState looks this image and the label below up by type with findChild, which returns one
    // match, so a second widget of either type in the face would make that lookup ambiguous.
    faceColumn->addWidget(new QvPixelImage(nullptr, 2), 0, Qt::AlignHCenter);
    faceColumn->addSpacing(6);
    auto* label = new QvStyledText(QString(), QvType::caption().withSize(12));
    label->setAlignment(Qt::AlignHCenter);
    label->setMaxLines(1);
    faceColumn->addWidget(label);
    faceColumn->addStretch(1);
    box->setContent(face);
    cards->addWidget(box, 1);
    presets_.push_back(box);
  }
  column->addLayout(cards);
  column->addSpacing(18);
  column->addWidget(new SectionTitle(QStringLiteral("Lề cắt (px)")));
  // The order is the side numbering of State::onMargin: left, right, top, bottom.
  const QString sides[] = {QStringLiteral("Trái"), QStringLiteral("Phải"), QStringLiteral("Trên"), QStringLiteral("Dưới")};
  for (int side = 0; side < 4; ++side) {
    rows_.push_back(new SliderRow(sides[side], kMarginMin, kMarginMax, QStringLiteral("ns-margin-%1").arg(side)));
    column->addWidget(rows_.back());
  }
  column->addSpacing(14);
  column->addWidget(new SectionTitle(QStringLiteral("Cạnh & ruột")));
  std::vector<QvSegment> modes;
  for (const NineSliceMode mode : kNineSliceModes.values()) {
    // The enum value serves as the segment's id and is cast back in the callback below. The label
    // is passed with its length, so it need not end in a zero byte.
    modes.push_back({static_cast<int>(mode), QString::fromUtf8(kNineSliceModes.label(mode).data(), qsizetype(kNineSliceModes.label(mode).size())), {}});
  }
  mode_ = new QvSegmented(std::move(modes), static_cast<int>(NineSliceMode::tile), 44);
  mode_->setObjectName(QStringLiteral("ns-mode"));
  mode_->setOnChanged([this](const QVariant& value) {
    // Looks the callback up in state_ at the moment of the change, so it is installed once and
    // still follows later states. The local copy keeps the function alive if it calls setState,
    // which replaces state_ while it is running.
    if (const auto act = state_.onMode) act(static_cast<NineSliceMode>(value.toInt()));
  });
  column->addWidget(mode_);
  column->addSpacing(8);
  column->addWidget(caption(QStringLiteral("Lặp giữ nguyên hoạ tiết (gỗ, gạch); kéo giãn hợp với nền màu trơn.")));
  column->addSpacing(18);
  column->addWidget(new SectionTitle(QStringLiteral("Kích thước hiển thị")));
  // Has to come after the four margin rows, and before the height: setState addresses the width as
  // row 4 and the height as row 5.
  rows_.push_back(new SliderRow(QStringLiteral("Rộng"), kWidthMin, kWidthMax, QStringLiteral("ns-width")));
  column->addWidget(rows_.back());
  rows_.push_back(new SliderRow(QStringLiteral("Cao"), kHeightMin, kHeightMax, QStringLiteral("ns-height")));
  column->addWidget(rows_.back());
  // Mirrors rows_ index for index, which gives slider() its numbering.
  for (SliderRow* row : rows_) sliders_.push_back(row->slider());
  return panel;
}

QWidget* NineSliceView::buildWork() {
  // top_ is created further down; the lambda captures this and reads the pointer when a width
  // arrives, so it must not run before that assignment.
  auto* work = new WidthWatcher([this](int width) { top_->arrange(width); });
  auto* column = bareColumn(work);
  source_ = new SourceGrid;
  legend_ = new QWidget;
  auto* legend = bareColumn(legend_);
  legend->addWidget(new QvStyledText(QStringLiteral("9 vùng của sprite"), QvType::body().withWeight(600)));
  legend->addSpacing(10);
  legend->addWidget(new QvStyledText(
      QStringLiteral("4 góc giữ nguyên kích thước, 4 cạnh co giãn một chiều, ruột co giãn hai chiều. Đường vàng: lề "
                     "trái/phải. Đường tím: lề trên/dưới."),
      QvType::bodySmall()));
  legend->addSpacing(10);
  legend->addWidget(new Legend);
  legend->addStretch(1);
  // The guides reach past the grid's edges into the gap: the gap counts from the grid itself.
  top_ = new BesideOrBelow(source_, legend_,
                           {.besideFrom = kSideBySideMinWidth, .gapAcross = 24 - kGuideOverrun, .firstSpansBelow = false});
  column->addWidget(top_);
  column->addSpacing(18);
  column->addWidget(new QvSectionLabel(QStringLiteral("Trên màn hình điện thoại ngang · ×3")));
  column->addSpacing(10);
  phone_ = new Phone;
  column->addWidget(phone_);
  column->addStretch(1);
  return work;
}

QWidget* NineSliceView::buildRight() {
  auto* panel = new QWidget;
  auto* column = bareColumn(panel);
  column->addWidget(new SectionTitle(QStringLiteral("So với co giãn thường")));
  auto* compare = new QWidget;
  auto* compareColumn = bareColumn(compare);
  comparison_ = new Comparison;
  compareColumn->addWidget(comparison_);
  compareColumn->addSpacing(10);
  compareColumn->addWidget(new QvStyledText(QStringLiteral("Viền dày mỏng không đều, góc bị kéo méo"),
                                            QvType::caption().withColor(QColor::fromRgba(QvColors::error))));
  column->addWidget(new PanelCard(compare, QMargins(12, 12, 12, 12), QColor::fromRgba(QvColors::raised)));
  column->addSpacing(16);
  auto* texts = new QWidget;
  auto* textColumn = bareColumn(texts);
  const QString titles[] = {QStringLiteral("Godot · NinePatchRect"), QStringLiteral("Unity · Sprite Border (L, B, R, T)"),
                            QStringLiteral("JSON (kiểu Aseprite)")};
  // The row index links a title to its text: setState writes State::texts[i] into texts_[i], so
  // titles and texts must keep the order Godot, Unity, JSON.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) textColumn->addWidget(new QvDivider(Qt::Horizontal));
    auto* row = new QWidget;
    auto* rowColumn = bareColumn(row, 4);
    rowColumn->setContentsMargins(12, 10, 12, 10);
    rowColumn->addWidget(caption(titles[i], 11));
    texts_[std::size_t(i)] = new QvStyledText(QString(), QvType::mono12().withHeight(1.5).withColor(QColor::fromRgba(QvColors::success)));
    texts_[std::size_t(i)]->setObjectName(QStringLiteral("ns-export-%1").arg(i));
    rowColumn->addWidget(texts_[std::size_t(i)]);
    textColumn->addWidget(row);
  }
  column->addWidget(new PanelCard(texts, QMargins(0, 0, 0, 0), QColor::fromRgba(QvColors::raised)));
  column->addSpacing(16);
  column->addWidget(caption(QStringLiteral("Slice được lưu trong tệp .qvl và xuất kèm sprite sheet, giống slice của Aseprite."), 11));
  return panel;
}

bool NineSliceView::legendBesideGrid() const { return top_->beside(); }

QWidget* NineSliceView::sourceGrid() const { return source_; }

QWidget* NineSliceView::phone() const { return phone_; }

QWidget* NineSliceView::comparisonArea() const { return comparison_; }

// Replaces the stored state first, so that callbacks which read state_ later find the new one,
// then refreshes all parts, changed or not.
void NineSliceView::setState(State state) {
  state_ = std::move(state);
  showProjectTool(*frame_, QStringLiteral("UI 9-slice"), state_.subtitle, [this] {
    // Copied before the call for the same reason as the mode callback: going back may replace the
    // state that holds it.
    if (const auto back = state_.onBack) back();
  }, 340);
  export_->setOnPressed(state_.onExport);

  // Stops at the shorter list: surplus presets are not shown, and a card without a preset keeps
  // what it had.
  for (std::size_t i = 0; i < presets_.size() && i < state_.presets.size(); ++i) {
    const Preset& preset = state_.presets[i];
    ChoiceBox* box = presets_[i];
    box->setObjectName(QStringLiteral("ns-preset-") + preset.name);
    box->setSemanticLabel(preset.label);
    box->setChosen(preset.chosen);
    box->setOnTap(preset.onTap);
    box->content()->findChild<QvPixelImage*>()->setPixels(preset.image);
    auto* label = box->content()->findChild<QvStyledText*>();
    label->setText(preset.label);
    const QvTextStyle style = QvType::caption().withSize(12);
    // The style is set in both cases, so a card that is no longer chosen loses its accent colour.
    label->setStyle(preset.chosen ? style.withColor(QColor::fromRgba(QvColors::accent)) : style);
  }
  // Listed in side order, so the array index is the side number reported back.
  const int margins[] = {state_.slice.left(), state_.slice.right(), state_.slice.top(), state_.slice.bottom()};
  for (int side = 0; side < 4; ++side) {
    // The closure owns a copy of the callback with its side bound in, independent of later changes
    // to state_: moving the third slider to 5 calls onMargin(2, 5).
    const auto onMargin = state_.onMargin;
    rows_[std::size_t(side)]->set(margins[side], onMargin ? std::function<void(int)>([onMargin, side](int v) { onMargin(side, v); })
                                                          : nullptr);
  }
  rows_[4]->set(state_.targetWidth, state_.onWidth);
  rows_[5]->set(state_.targetHeight, state_.onHeight);
  mode_->setValue(static_cast<int>(state_.mode));

  source_->set(state_.source, state_.slice);
  phone_->set(state_.rendered, state_.caption, state_.captionColor);
  comparison_->set(state_.comparison);
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->setText(state_.texts[i]);
}

}  // namespace quorvel
