/*
 * Builds the page's widgets once and afterwards only feeds them: the constructor lays out panes,
 * panel and scaffold, and setState passes the new values on to them. A panel control does not
 * change the stored state itself; it calls the handler held in state_, and the owner answers with
 * another setState. These handlers are looked up at the moment of the click, so controls wired
 * once in buildPanel follow the latest state.
 */
#include "app/src/screens/image_import/import_view.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/image_import/smooth_picture.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_palette/palette_card.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The gutter covers the two outer margins (48), the 24 px chevron and the 16 px gap on either side
// of it (32): 104 in all, with 16 to spare.
constexpr int kPaneGutter = 120;
constexpr int kMargin = 24;

// A square frame with a 1 px border (the accent for the result) holding one picture.
class PaneFrame : public QWidget {
 public:
  PaneFrame(QWidget* picture, bool accented, QWidget* parent) : QWidget(parent), accented_(accented) {
    auto* layout = new QVBoxLayout(this);
    // Keeps the picture off the border, which is painted beneath the child.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(picture);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::inset));
    painter.setPen(QColor::fromRgba(accented_ ? QvColors::accent : QvColors::border));
    // Half a pixel inwards puts the 1 px line on pixel centres: a frame 100 wide is drawn from 0.5
    // to 99.5, so the right and bottom edges stay inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }

 private:
  bool accented_;
};

// One pane: the heading row (title left, monospaced caption right) over the square frame.
QWidget* pane(const QString& title, bool accented, QWidget* picture, QvElidedLine*& caption, QWidget* parent) {
  // The caption line is handed back through the reference, so the view can set its text later. The
  // picture becomes a child of the frame through the frame's layout.
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* heading = new QHBoxLayout;
  const QvTextStyle style = accented ? QvType::bodySmall().withWeight(600).withColor(QColor::fromRgba(QvColors::textStrong))
                                     : QvType::bodySmall().withWeight(500);
  // No stretch factors: each line gets the width of its text first and the rest is shared, so the
  // caption is cut only when the pane is too narrow for both (an even split cut it beside the title).
  auto* titleLine = new QvElidedLine(title, style, box);
  heading->addWidget(titleLine);
  caption = new QvElidedLine(QString(), QvType::mono12(), box);
  caption->setAlignment(Qt::AlignRight);
  heading->addWidget(caption);
  column->addLayout(heading);
  column->addWidget(new PaneFrame(picture, accented, box), 1);
  return box;
}

}  // namespace

// The two panes side by side with the chevron between them, each (width − 120) / 2 wide within 100 … 400.
class ImportView::Compare : public QWidget {
 public:
  // Adding the panes to the row makes them children of this widget, which is why they can be built
  // without a parent. The outer stretches keep the group centred.
  Compare(QWidget* left, QWidget* right, QWidget* parent) : QWidget(parent), left_(left), right_(right) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(16);
    row->addStretch();
    row->addWidget(left_, 0, Qt::AlignVCenter);
    row->addWidget(new QvIcon(QvIcons::chevronRight(), 24, this), 0, Qt::AlignVCenter);
    row->addWidget(right_, 0, Qt::AlignVCenter);
    row->addStretch();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A width of 700 gives 290 a pane; 1000 gives 440, held to 400; 300 gives 90, raised to 100.
    const int side = std::clamp((width() - kPaneGutter) / 2, kMinPane, kMaxPane);
    // The extra 30 px make room for the heading and the 8 px gap under it, which keeps the frame
    // near square.
    for (QWidget* box : {left_, right_}) box->setFixedSize(side, side + 30);
  }

 private:
  QWidget* left_;
  QWidget* right_;
};

ImportView::ImportView(QWidget* parent) : QWidget(parent) {
  source_ = new SmoothPicture;
  result_ = new FitPixels({nullptr, true, QStringLiteral("Kết quả pixel art")});
  QWidget* left = pane(QStringLiteral("Ảnh gốc"), false, source_, sourceCaption_, nullptr);
  QWidget* right = pane(QStringLiteral("Kết quả"), true, result_, resultCaption_, nullptr);
  compare_ = new Compare(left, right, nullptr);
  auto* scroll = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);
  scroll->setContent(compare_);  // the workspace shows through

  pick_ = new QvButton(QStringLiteral("Chọn ảnh khác"), QvButtonVariant::secondary, QvButtonSize::regular);
  pick_->setObjectName(QStringLiteral("import-pick"));
  create_ = new QvButton(QStringLiteral("Tạo canvas từ ảnh"), QvButtonVariant::primary, QvButtonSize::regular);
  create_->setObjectName(QStringLiteral("import-create"));

  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Dự án");
  frame.title = QStringLiteral("Chuyển ảnh thành pixel art");
  frame.panelWidth = kPanelWidth;
  frame.panelPadding = QMargins(20, 20, 20, 20);
  // buildPanel runs here and sets size_, cards_, dither_ and note_, all of which setState uses
  // without a null check.
  scaffold_ = new ToolScaffold({scroll, buildPanel(), nullptr, {pick_, create_}}, frame, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);
}

QWidget* ImportView::buildPanel() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  column->addWidget(new QvSectionLabel(QStringLiteral("Độ phân giải"), panel));
  std::vector<QvSegment> sizes;
  for (int side : {32, 48, 64}) sizes.push_back({side, QString::number(side) + u'²', {}});
  // The starting values of this control and of the dithering one equal the defaults in
  // ImportSettings, so they agree before the first setState.
  size_ = new QvSegmented(std::move(sizes), 48, 52, panel);
  size_->setMono(true);
  size_->setObjectName(QStringLiteral("import-size"));
  // The handler can lead back to setState, which replaces state_ and with it the very function
  // being run; hence the call goes through callCopy.
  size_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onSize, value.toInt());
  });
  column->addWidget(size_);
  column->addSpacing(10);

  column->addWidget(new QvSectionLabel(QStringLiteral("Ép về bảng màu"), panel));
  for (const PalettePtr& palette : Palettes::builtIn()) {
    auto* card = new PaletteCard(palette, [this, palette] {
      callCopy(state_.onPalette, palette);
    }, std::nullopt, std::nullopt, panel);
    card->setObjectName(QStringLiteral("palette-") + QString::fromStdString(palette->name()));
    cards_.push_back(card);
    column->addWidget(card);
  }
  column->addSpacing(10);

  column->addWidget(new QvSectionLabel(QStringLiteral("Dithering"), panel));
  dither_ = new QvSegmented({{false, QStringLiteral("Không"), {}}, {true, QStringLiteral("Bayer 4×4"), {}}}, true, 52,
                            panel);
  dither_->setObjectName(QStringLiteral("import-dither"));
  dither_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onDither, value.toBool());
  });
  column->addWidget(dither_);
  column->addWidget(new QvStyledText(
      QStringLiteral("Bayer 4×4 tạo vân chấm chuyển màu, hợp với bầu trời và nền gradient."), QvType::caption(), panel));
  column->addSpacing(10);
  note_ = new MonoNote({}, panel);
  note_->setObjectName(QStringLiteral("import-note"));
  column->addWidget(note_);
  column->addStretch();
  return panel;
}

void ImportView::setState(State state) {
  state_ = std::move(state);
  // Starts from the scaffold's current state, so the back label, title, panel width and padding
  // given in the constructor survive and only the back action and the notice are replaced.
  ToolScaffold::State frame = scaffold_->state();
  frame.onBack = state_.onBack;
  frame.notice = state_.error;
  scaffold_->setState(std::move(frame));
  pick_->setOnPressed(state_.onPick);
  // While busy the button gets an empty handler, in addition to the busy check in
  // ImportScreen::createCanvas.
  create_->setOnPressed(state_.busy ? nullptr : state_.onCreate);
  sourceCaption_->setText(state_.sourceCaption);
  resultCaption_->setText(state_.resultCaption);
  // The true size goes along because the preview may be reduced to 256 cells on its longer side.
  source_->setImage(state_.sourcePreview, state_.sourceSize);
  result_->setState({state_.result, true, QStringLiteral("Kết quả pixel art")});
  size_->setValue(state_.settings.target);
  dither_->setValue(state_.settings.dither);
  // Matched by name rather than by pointer, so another palette object with the same name still
  // marks its card.
  for (PaletteCard* card : cards_) card->setOptionSelected(card->palette()->name() == state_.settings.palette->name());
  if (note_->lines() != state_.note) note_->setLines(state_.note);  // its lines are widgets made anew
}

}  // namespace quorvel
