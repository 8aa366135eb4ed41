/*
 * Draws the page from one State and passes choices back through that State's callbacks, so a pick
 * shows only once a new State arrives. setState() stores it, rebuild() makes the widget tree under
 * the top bar when there is none yet or the frame count differs, and sync() writes the values into
 * the widgets. A resize takes the same path when the arrangement or preview width changes.
 * rebuild() must be followed by sync(), since fresh labels start blank and toggles unset. Handlers
 * and painted faces read their values when they run, so a plain change of State needs no new
 * widgets.
 */
#include "app/src/screens/template_detail/template_detail_view.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_choice/compact_select.h"
#include "app/src/screens/kit_frame/clear_column.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// Width of the side column in the wide arrangement. The 522 px deducted in arrangementFor()
// includes it, so a change here needs one there.
constexpr int kOptionsWidth = 400;

QvStyledText* fieldTitle(const QString& text) {
  return new QvStyledText(text, QvType::caption().withWeight(500).withColor(QvColors::textStrong));
}

// A rounded, bordered box on the card surface around its child.
class SummaryBox : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, QRectF(rect()), 10, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
  }
};

// The guide toggle's row: its swatch, its label, tinted and outlined in the accent while on.
void paintGuideRow(QPainter& painter, const QRectF& box, WalkGuide guide, bool on) {
  // While off, no box is drawn and the page tone shows through. Alpha 26 of 255 tints at about a
  // tenth, and 140 outlines at a little over half.
  if (on) QvPainting::roundedBox(painter, box, 8, QvColors::withAlpha(QvColors::accent, 26), QvColors::withAlpha(QvColors::accent, 140));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(WalkGuides::color(guide)));
  // The bar is 3 px high, so starting 1.5 above the middle centres it. It spans 12 to 26 from the
  // left and the label starts at 36; the 48 taken off the label's width is that 36 plus 12 on the
  // right.
  painter.drawRoundedRect(QRectF(box.left() + 12, box.center().y() - 1.5, 14, 3), 2, 2);
  const QRectF text(box.left() + 36, box.top(), box.width() - 48, box.height());
  QvText::draw(painter, text, WalkGuides::label(guide),
               QvType::bodySmall().withSize(13).withColor(on ? QvColors::textStrong : QvColors::textMuted),
               QvTextOptions::oneLine(Qt::AlignVCenter));
}

// A frame button's tile: the pose of its frame over its number, in the accent while selected.
void paintFrameTile(QPainter& painter, const QRectF& box, int frame, int frames, bool selected) {
  if (selected) {
    QvPainting::roundedBox(painter, box, 10, QvColors::withAlpha(QvColors::accent, 26), QColor::fromRgba(QvColors::accent));
  } else {
    QvPainting::roundedBox(painter, box, 10, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
  }
  const QColor ink = QColor::fromRgba(selected ? QvColors::accent : QvColors::text);
  painter.save();
  // In a 72 × 92 box the 48 px wide pose starts (72 - 48) / 2 = 12 from the left and, being 60
  // high, ends at 68, clear of the number's strip from 70 to 86. Without the restore below, the
  // number would be shifted too.
  painter.translate(box.left() + (box.width() - 48) / 2, box.top() + 8);
  paintPoseThumbnail(painter, WalkPose::at(frame, frames), ink);
  painter.restore();
  // Frames count from 0 in the code and from 1 on screen.
  QvText::draw(painter, QRectF(box.left(), box.top() + 70, box.width(), 16), QString::number(frame + 1),
               QvType::mono12().withColor(ink), QvTextOptions::oneLine(Qt::AlignCenter));
}

}  // namespace

// ---- Artboard

WalkArtboard::WalkArtboard(QWidget* parent) : QWidget(parent) {
  setObjectName(u"template-artboard"_s);
  setFixedSize(side_, side_);
}

void WalkArtboard::setPicture(int side, int pixels, const WalkPose& pose, const WalkGuideSet& guides) {
  side_ = side;
  // paintEvent() divides by this count, so it is kept at 1 or more.
  pixels_ = std::max(1, pixels);
  pose_ = pose;
  guides_ = guides;
  setFixedSize(side_, side_);
  update();
}

void WalkArtboard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // One checker cell per template pixel: a 448 px side gives cells of 14 px for size 32 and 28 px
  // for size 16. For 48 the cell is about 9.33 px, hence the division in double.
  QvCheckerPainter(double(side_) / pixels_, QColor::fromRgba(QvColors::popup), QColor::fromRgba(QvColors::inset))
      .paint(painter, QSizeF(side_, side_));
  GuidePainter(pose_, guides_).paint(painter, QSizeF(side_, side_));
  painter.setPen(QColor::fromRgba(QvColors::border));
  painter.setBrush(Qt::NoBrush);
  // An outline drawn with a 1 px pen covers one pixel more than its rectangle each way, so side_ -
  // 1 keeps the right and bottom edges inside the widget.
  painter.drawRect(QRect(0, 0, side_ - 1, side_ - 1));
}

// ---- Texts

const QStringList& TemplateDetailView::paletteChoices() {
  static const QStringList choices = {u"Sweetie 16"_s, u"Ngục tối 16"_s, u"PICO-8"_s, u"forest_game (của bạn)"_s};
  return choices;
}

QString TemplateDetailView::tagLine(int directions) {
  const QStringList tags = WalkTemplate::directionTags(directions);
  // mid() copes with a list shorter than three, and the ellipsis follows the third tag directly,
  // without a separator.
  return u"tag sẵn: "_s + tags.mid(0, 3).join(u" · "_s) + (tags.size() >= 4 ? u"…"_s : QString());
}

QString TemplateDetailView::poseLabel(int directions) {
  return u"Tư thế từng khung · "_s + (directions == 1 ? u"nhìn ngang"_s : u"hướng xuống"_s);
}

// Examples: 700 and 500 both give 448, 343.6 gives 343, and 100 gives 160, which is then wider
// than the preview itself. The limit of 678 is the 448 board, a gap of 20 and the 210 guide panel.
int TemplateDetailView::artboardSide(double previewWidth) {
  if (previewWidth >= kWidePreview) return 448;
  return int(std::floor(std::clamp(previewWidth, 160.0, 448.0)));
}

// ---- View

TemplateDetailView::TemplateDetailView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  bar_ = new ToolTopBar({});
  layout_->addWidget(bar_);
}

// Reads the texts back from the live labels, so the list is empty until the first setState() has
// built them.
QStringList TemplateDetailView::summaryLines() const {
  QStringList lines;
  for (const auto& line : summary_) {
    if (line) lines << line->text();
  }
  return lines;
}

// Null until the first setState(); after a rebuild it is the new board, so callers should not hold
// on to the pointer.
WalkArtboard* TemplateDetailView::artboard() const { return artboard_.data(); }
QvButton* TemplateDetailView::playButton() const { return play_.data(); }

QString TemplateDetailView::poseLabelText() const { return poseLabel_ ? poseLabel_->text() : QString(); }

// Read by the create button's face at each paint, so a change of busy needs just a repaint.
QString TemplateDetailView::createLabel() const { return state_.busy ? u"Đang tạo…"_s : u"Tạo từ mẫu"_s; }

// Chooses the arrangement for the current size and returns the preview's width through the first
// parameter; hinge is filled only when a vertical hinge crosses the body. A hinge wins over the
// width, so even a body of 1100 px or more is split there. It changes no member, which lets
// resizeEvent() compare its result with what is built.
TemplateDetailView::Arrangement TemplateDetailView::arrangementFor(int& previewWidth, std::optional<QRectF>& hinge) const {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QPoint bodyOrigin = mapTo(window(), QPoint(0, ToolTopBar::kHeight));
  const QSize body(width(), std::max(0, height() - ToolTopBar::kHeight));
  if (info.hasVerticalHinge()) {
    hinge = info.hingeIn(bodyOrigin, body);
    if (hinge) {
      // 40 is the left pane's two side margins of 20, set in rebuild().
      previewWidth = std::max(0, int(hinge->left()) - 40);
      return Arrangement::hinge;
    }
  }
  if (body.width() >= kWideBody) {
    // The margins of 24 + 24, the gap of 24 and the 400 px options make 472 of the 522; the other
    // 50 go to the row's closing stretch. A body of 1100 leaves a preview of 578, so the guides
    // still sit below the board; they move beside it from a body of 1200.
    previewWidth = body.width() - 522;
    return Arrangement::wide;
  }
  // rebuild() repeats this rule for the page margins and both must agree. A body of 599 gives 599
  // - 32 = 567, while 600 gives 600 - 56 = 544.
  const int margin = body.width() >= 600 ? 28 : 16;
  previewWidth = std::max(0, body.width() - 2 * margin);
  return Arrangement::column;
}

void TemplateDetailView::paintEvent(QPaintEvent*) {
  // The page tone under every pane: the scroll columns themselves are transparent.
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::surface));
}

void TemplateDetailView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int width = 0;
  std::optional<QRectF> hinge;
  const Arrangement now = arrangementFor(width, hinge);
  // Before the first setState() there is nothing to lay out again. A change of height alone leaves
  // the preview width as it was and normally keeps the widgets.
  if (built_ && (now != arrangement_ || width != previewWidth_)) {
    rebuild();
    sync();
  }
}

void TemplateDetailView::setState(State state) {
  state_ = std::move(state);
  ToolTopBar::State bar;
  bar.backLabel = u"Thư viện"_s;
  bar.backKey = ScreenIds::navKey(ScreenIds::kLibrary);
  bar.title = u"Mẫu canvas · Hoạt ảnh"_s;
  bar.onBack = state_.onBack;
  bar_->setState(std::move(bar));
  // The frame buttons are made one per frame and each face captures the count, so a new count
  // cannot be handled by sync() alone.
  if (!built_ || state_.spec.frames != builtFrames_) rebuild();
  sync();
}

void TemplateDetailView::rebuild() {
  built_ = true;
  std::optional<QRectF> hinge;
  // Keeps the arrangement, width and frame count this tree is made for; resizeEvent() and
  // setState() compare against them to decide on the next rebuild.
  arrangement_ = arrangementFor(previewWidth_, hinge);
  builtFrames_ = state_.spec.frames;
  if (body_) {
    // The old body leaves the layout first, so the new one does not share the space under the bar
    // with it.
    layout_->removeWidget(body_);
    retire(body_);
  }
  // preview() and options() append to these lists, and sync() matches entries by index. Leftover
  // entries would push the new widgets to the wrong positions. The single pointers need no reset,
  // as they are simply assigned again.
  guideToggles_.clear();
  frameButtons_.clear();
  summary_.clear();
  switch (arrangement_) {
    case Arrangement::hinge: {
      QVBoxLayout* left = nullptr;
      QWidget* first = clearColumn(QMargins(20, 24, 20, 24), 0, left);
      left->addWidget(preview(previewWidth_));
      left->addStretch(1);
      QVBoxLayout* right = nullptr;
      QWidget* second = clearColumn(QMargins(20, 24, 20, 24), 0, right);
      right->addWidget(options(false));
      right->addStretch(1);
      body_ = new QvHingeSplit(clearScroll(first), clearScroll(second), hinge, 12);
      break;
    }
    case Arrangement::wide: {
      auto* row = new QWidget;
      auto* line = new QHBoxLayout(row);
      line->setContentsMargins(24, 24, 24, 24);
      line->setSpacing(24);
      QWidget* shown = preview(previewWidth_);
      shown->setFixedWidth(previewWidth_);
      line->addWidget(shown, 0, Qt::AlignTop | Qt::AlignLeft);
      QWidget* side = options(true);
      side->setFixedWidth(kOptionsWidth);
      // 48 is the row's top and bottom margins. The minimum height gives the stretch inside
      // options(true) room to push the summary and create button to the bottom of the page.
      side->setMinimumHeight(std::max(0, height() - ToolTopBar::kHeight - 48));
      line->addWidget(side, 0, Qt::AlignTop);
      line->addStretch(1);
      body_ = clearScroll(row);
      break;
    }
    case Arrangement::column: {
      // Same margins as in arrangementFor(), so the preview fits the width computed there.
      const int margin = width() >= 600 ? 28 : 16;
      QVBoxLayout* column = nullptr;
      QWidget* page = clearColumn(QMargins(margin, 24, margin, 24), 0, column);
      column->addWidget(preview(previewWidth_));
      column->addSpacing(24);
      column->addWidget(options(false));
      column->addStretch(1);
      body_ = clearScroll(page);
      break;
    }
  }
  layout_->addWidget(body_, 1);
}

// Builds the left or upper part for the given width. Wide here concerns the preview alone, not the
// arrangement: a stacked page with a body of 734 has a preview of 734 - 56 = 678 and already puts
// the guides beside the board.
QWidget* TemplateDetailView::preview(int width) {
  const bool wide = width >= kWidePreview;
  const int side = artboardSide(width);
  QVBoxLayout* column = nullptr;
  QWidget* box = clearColumn({}, 0, column);
  auto* heading = new QvStyledText(u"Nhân vật đi bộ"_s, QvType::sans().withSize(26).withWeight(700).withColor(QvColors::textStrong));
  heading->setHeading(true);
  column->addWidget(heading);
  column->addSpacing(6);
  column->addWidget(new QvStyledText(u"Khung người tỉ lệ 3 đầu, đường chân và tư thế cho chu kỳ đi bộ. Vẽ đè lên lớp hướng dẫn."_s,
                                     QvType::bodySmall().withColor(QvColors::text)));
  column->addSpacing(20);

  artboard_ = new WalkArtboard;
  // sync() later takes the side to draw from the board's width, so the size has to be fixed here.
  artboard_->setFixedSize(side, side);
  QVBoxLayout* panelColumn = nullptr;
  guidePanel_ = clearColumn({}, 6, panelColumn);
  panelColumn->addWidget(new QvSectionLabel(u"Lớp hướng dẫn"_s));
  for (WalkGuide guide : kWalkGuides) {
    auto* toggle = new QvTapArea;
    toggle->setObjectName(u"guide-"_s + WalkGuides::name(guide));
    toggle->setSemanticLabel(WalkGuides::label(guide));
    toggle->setMinSize({44, 44});
    toggle->setBorderRadius(8);
    // The face asks the toggle for its state at each paint; sync() sets the flag and repaints. An
    // unset flag counts as off.
    new QvTapFace(toggle, 0, 44, [toggle, guide](QPainter& painter, const QRectF& rect, const QvInteraction&) {
      paintGuideRow(painter, rect, guide, toggle->toggled().value_or(false));
    });
    toggle->setOnTap([this, guide] {
      callCopy(state_.onToggleGuide, guide);
    });
    panelColumn->addWidget(toggle);
    // Appended in kWalkGuides order, which sync() relies on to pair toggle i with guide i.
    guideToggles_.emplace_back(toggle);
  }
  panelColumn->addWidget(new QvStyledText(u"Lớp hướng dẫn tự ẩn khi xuất và không tính vào số màu."_s,
                                          QvType::caption().withSize(12).withColor(QvColors::textMuted)));
  if (wide) {
    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(artboard_, 0, Qt::AlignTop);
    guidePanel_->setFixedWidth(210);
    row->addWidget(guidePanel_, 0, Qt::AlignTop);
    row->addStretch(1);
    column->addLayout(row);
  } else {
    column->addWidget(artboard_);
    column->addSpacing(16);
    // Below the board, the panel and the rows after it take the board's side rather than the
    // preview's width, so their edges line up.
    guidePanel_->setFixedWidth(side);
    column->addWidget(guidePanel_);
  }
  column->addSpacing(20);

  auto* labelRow = new QWidget;
  labelRow->setFixedWidth(wide ? width : side);
  auto* labelLine = new QHBoxLayout(labelRow);
  labelLine->setContentsMargins(0, 0, 0, 0);
  labelLine->setSpacing(12);
  poseLabel_ = new QvElidedLine(QString(), QvType::sectionLabel().withColor(QvColors::textMuted));
  labelLine->addWidget(poseLabel_, 1, Qt::AlignVCenter);
  play_ = new QvButton(u"Phát thử"_s, QvButtonVariant::secondary, QvButtonSize::small);
  play_->setObjectName(u"template-play"_s);
  play_->setOnPressed([this] {
    callCopy(state_.onTogglePlay);
  });
  labelLine->addWidget(play_, 0, Qt::AlignVCenter);
  column->addWidget(labelRow);
  column->addSpacing(10);

  auto* frames = new QWidget;
  frames->setFixedWidth(wide ? width : side);
  auto* wrap = new QvWrapLayout(8, 8, frames);
  for (int i = 0; i < state_.spec.frames; ++i) {
    auto* button = new QvTapArea;
    button->setObjectName(u"template-frame-"_s + QString::number(i));
    button->setSemanticLabel(u"Khung "_s + QString::number(i + 1));
    button->setMinSize({44, 44});
    button->setBorderRadius(10);
    // Fixed at build time because the pose of frame i depends on the total as well.
    const int count = state_.spec.frames;
    new QvTapFace(button, 72, 92, [button, i, count](QPainter& painter, const QRectF& rect, const QvInteraction&) {
      paintFrameTile(painter, rect, i, count, button->selected().value_or(false));
    });
    button->setOnTap([this, i] {
      callCopy(state_.onPickFrame, i);
    });
    wrap->addWidget(button);
    frameButtons_.emplace_back(button);
  }
  column->addWidget(frames);
  return box;
}

// Builds the settings, summary and create button. The controls start from the current State and
// are kept up to date by sync(); in the wide form the column also stretches between the settings
// and the summary.
QWidget* TemplateDetailView::options(bool wide) {
  QVBoxLayout* column = nullptr;
  QWidget* box = clearColumn({}, 18, column);
  auto* title = new QvStyledText(u"Tạo canvas từ mẫu"_s, QvType::titleSmall().withColor(QvColors::textStrong));
  title->setHeading(true);
  column->addWidget(title);
  const auto titled = [&](const QString& label, QWidget* control) {
    QVBoxLayout* inner = nullptr;
    QWidget* group = clearColumn({}, 8, inner);
    inner->addWidget(fieldTitle(label));
    inner->addWidget(control);
    column->addWidget(group);
  };
  // Makes a segmented control 44 px high from value and label pairs, and turns the chosen QVariant
  // back into an int for the callback.
  const auto segmented = [](const QString& key, std::vector<std::pair<int, QString>> items, int value,
                            std::function<void(int)> onChange) {
    std::vector<QvSegment> segments;
    for (const auto& [v, label] : items) segments.push_back({v, label, {}});
    auto* control = new QvSegmented(segments, value, 44);
    control->setObjectName(key);
    control->setOnChanged([onChange = std::move(onChange)](const QVariant& chosen) { onChange(chosen.toInt()); });
    return control;
  };
  size_ = segmented(u"template-size"_s, {{16, u"16×16"_s}, {32, u"32×32"_s}, {48, u"48×48"_s}}, state_.spec.size,
                    [this](int n) { callCopy(state_.onSize, n); });
  titled(u"Kích thước nhân vật"_s, size_);
  directions_ = segmented(u"template-directions"_s, {{1, u"1 (ngang)"_s}, {4, u"4 hướng"_s}, {8, u"8 hướng"_s}},
                          state_.spec.directions, [this](int n) { callCopy(state_.onDirections, n); });
  titled(u"Số hướng"_s, directions_);
  frames_ = segmented(u"template-frames"_s, {{4, u"4 khung"_s}, {6, u"6 khung"_s}, {8, u"8 khung"_s}}, state_.spec.frames,
                      [this](int n) { callCopy(state_.onFrames, n); });
  titled(u"Số khung mỗi hướng"_s, frames_);
  std::vector<CompactSelect::Option> choices;
  // The name serves as both value and label, so onPalette receives exactly the text shown.
  for (const QString& name : paletteChoices()) choices.emplace_back(name, name);
  palette_ = new CompactSelect(state_.paletteName, choices, [this](const QVariant& name) {
    callCopy(state_.onPalette, name.toString());
  }, u"Bảng màu"_s, kOptionsWidth);
  palette_->setObjectName(u"template-palette"_s);
  palette_->field()->setTooltip(u"Bảng màu"_s);
  // The select is made at a fixed width; here it follows the column.
  palette_->setMinimumWidth(0);
  // Lifts the upper limit as well; with just the minimum removed, the select could shrink but not
  // grow past its first width.
  palette_->setMaximumWidth(QWIDGETSIZE_MAX);
  titled(u"Bảng màu"_s, palette_);
  if (wide) column->addStretch(1);

  auto* summary = new SummaryBox;
  summary->setObjectName(u"template-summary"_s);
  auto* lines = new QVBoxLayout(summary);
  lines->setContentsMargins(14, 12, 14, 12);
  lines->setSpacing(4);
  // The three lines are created blank, the first in the stronger tone; sync() fills them in the
  // order of its texts array.
  for (int i = 0; i < 3; ++i) {
    auto* line = new QvElidedLine(QString(), QvType::mono12().withColor(i == 0 ? QvColors::textStrong : QvColors::textMuted));
    lines->addWidget(line);
    summary_.emplace_back(line);
  }
  column->addWidget(summary);

  create_ = new QvTapArea;
  create_->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  create_->setSemanticLabel(u"Tạo từ mẫu"_s);
  create_->setMinSize({44, 48});
  create_->setBorderRadius(10);
  // Busy is checked before hover, so a running creation shows the border tone even under the
  // pointer.
  new QvTapFace(create_, 0, 48, [this](QPainter& painter, const QRectF& rect, const QvInteraction& state) {
    const bool on = !state_.busy;
    const QColor fill = QColor::fromRgba(!on ? QvColors::border : state.hovered ? QvColors::accentHover : QvColors::accent);
    QvPainting::roundedBox(painter, rect, 10, fill, std::nullopt);
    QvText::draw(painter, rect, createLabel(),
                 QvType::body().withWeight(600).withColor(on ? QvColors::inset : QvColors::textMuted),
                 QvTextOptions::oneLine(Qt::AlignCenter));
  });
  column->addWidget(create_);
  return box;
}

// Copies the State into whatever widgets exist. Each pointer is checked because a QPointer turns
// null when its widget is destroyed, and before the first build they are all null.
void TemplateDetailView::sync() {
  const State& s = state_;
  if (artboard_) artboard_->setPicture(artboard_->width(), s.spec.size, WalkPose::at(s.frame, s.spec.frames), s.guides);
  for (std::size_t i = 0; i < guideToggles_.size(); ++i) {
    if (!guideToggles_[i]) continue;
    guideToggles_[i]->setToggled(s.guides.contains(kWalkGuides[i]));
    if (QWidget* face = guideToggles_[i]->content()) face->update();
  }
  if (poseLabel_) poseLabel_->setText(poseLabel(s.spec.directions));
  if (play_) play_->setLabel(s.playing ? u"Dừng"_s : u"Phát thử"_s);
  for (std::size_t i = 0; i < frameButtons_.size(); ++i) {
    if (!frameButtons_[i]) continue;
    // s.frame must already be within the frame count; a value outside it would leave no button
    // selected.
    frameButtons_[i]->setSelected(int(i) == s.frame);
    if (QWidget* face = frameButtons_[i]->content()) face->update();
  }
  if (size_) size_->setValue(s.spec.size);
  if (directions_) directions_->setValue(s.spec.directions);
  if (frames_) frames_->setValue(s.spec.frames);
  if (palette_) palette_->setValue(s.paletteName);
  const QString texts[] = {s.spec.summary(), tagLine(s.spec.directions), u"sprite sheet: "_s + s.spec.sheetLabel()};
  for (std::size_t i = 0; i < summary_.size() && i < 3; ++i) {
    if (summary_[i]) summary_[i]->setText(texts[i]);
  }
  if (create_) {
    // While busy the handler is an empty function, so a second tap has no callback to reach; the
    // next State that is not busy puts it back.
    create_->setOnTap(s.busy ? std::function<void()>() : std::function<void()>([this] {
      callCopy(state_.onCreate);
    }));
    create_->setLightInside(!s.busy);
    if (QWidget* face = create_->content()) face->update();
  }
}

}  // namespace quorvel
