/*
 * Builds the lines of tool settings once and afterwards only changes their values and visibility.
 * Three triggers drive it: the editor scope runs sync() for the tool, ink and flags, the canvas
 * view runs syncZoom(), and the window's size runs syncWidth(). Input takes the opposite way, from
 * a control's callback through act() to the controller. Chips, segment values and layout positions
 * are matched by index or number, so the order in which they are built matters.
 */
#include "app/src/editor/panels/options/options_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/light_controls.h"
#include "app/src/editor/panels/options/options_texts.h"
#include "app/src/editor/panels/options/part_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kSideSpace = 20;
constexpr int kTopSpace = 10;
constexpr int kLineGap = 8;
constexpr int kChipGap = 8;
constexpr double kChipHeight = 40;
constexpr double kSegmentedHeight = 52;
constexpr int kInkLabelGap = 12;
// The ink control's share of line 1's free width against the spacer's, below the fixed-width window.
constexpr int kInkShare = 20;

// Where line 1's flexible items sit in its layout.
constexpr int kInkGroupIndex = 4;
// Counted in the order the constructor adds them: tool slot 0, sizes 1, the fixed spacing 2, part
// readout 3, ink group 4, stretch 5, zoom 6. The spacing takes an index too. An item added before
// these two shifts both constants.
constexpr int kSpacerIndex = 5;

// The value of a segment is the brush size itself, 1 to 3, which the callback hands to
// setBrushSize() unchanged.
std::vector<QvSegment> sizeSegments() {
  std::vector<QvSegment> segments;
  for (int size = 1; size <= 3; ++size) segments.push_back({size, QString::number(size) + QStringLiteral(" px"), {}});
  return segments;
}

// The segment carries the ink's enum number, and the callback casts it back to Ink, so the order
// on screen is free to differ from the enum's.
std::vector<QvSegment> inkSegments() {
  std::vector<QvSegment> segments;
  for (Ink ink : OptionsTexts::inkOrder()) segments.push_back({static_cast<int>(ink), OptionsTexts::inkLabel(ink), {}});
  return segments;
}

// A one-argument control action inside the scope's boundary.
void act(QWidget* control, std::function<void(EditorController&)> change) {
  // The closing () runs the action at once. The capture of change by reference depends on that: an
  // action kept for later would refer to a parameter that is gone.
  scopeAction(control, [&change](EditorScope& scope) { change(scope.controller()); })();
}

}  // namespace

OptionsBar::OptionsBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("options-bar"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kSideSpace, kTopSpace, kSideSpace, kTopSpace + 1);  // clear of the bottom line
  column->setSpacing(kLineGap);

  // Line 1.
  line1_ = new QHBoxLayout;
  line1_->setContentsMargins(0, 0, 0, 0);
  line1_->setSpacing(0);
  toolSlot_ = new QWidget;
  toolSlot_->setObjectName(QStringLiteral("options-tool"));
  toolSlot_->setFixedWidth(kToolSlotWidth);
  auto* toolRow = new QHBoxLayout(toolSlot_);
  toolRow->setContentsMargins(0, 0, 0, 0);
  tool_ = new QvSectionLabel(QString());
  toolRow->addWidget(tool_, 1, Qt::AlignVCenter);
  line1_->addWidget(toolSlot_);

  sizes_ = new QvSegmented(sizeSegments(), 1, kSegmentedHeight);
  sizes_->setObjectName(QStringLiteral("size-segmented"));
  sizes_->setMono(true);
  sizes_->setFixedWidth(kSizesWidth);
  sizes_->setOnChanged([this](const QVariant& value) {
    // The size is taken out of the variant first and captured by value; the ink callback does the
    // same.
    act(this, [size = value.toInt()](EditorController& controller) { controller.setBrushSize(size); });
  });
  line1_->addWidget(sizes_, 0, Qt::AlignVCenter);
  line1_->addSpacing(14);

  partInfo_ = new PartInfo;
  line1_->addWidget(partInfo_, 0, Qt::AlignVCenter);

  inkGroup_ = new QWidget;
  inkGroup_->setObjectName(QStringLiteral("ink-group"));
  auto* inkRow = new QHBoxLayout(inkGroup_);
  inkRow->setContentsMargins(0, 0, 0, 0);
  inkRow->setSpacing(kInkLabelGap);
  inkRow->addWidget(new QvStyledText(QStringLiteral("Ink"), QvType::caption().withColor(QColor(QvColors::textMuted))), 0,
                    Qt::AlignVCenter);
  // A box of its own around the ink control, so syncWidth() can limit the control's width without
  // touching the label beside it.
  inkBox_ = new QWidget;
  auto* inkBoxRow = new QHBoxLayout(inkBox_);
  inkBoxRow->setContentsMargins(0, 0, 0, 0);
  inks_ = new QvSegmented(inkSegments(), static_cast<int>(Ink::normal), kSegmentedHeight);
  inks_->setObjectName(QStringLiteral("ink-segmented"));
  inks_->setOnChanged([this](const QVariant& value) {
    act(this, [ink = static_cast<Ink>(value.toInt())](EditorController& controller) { controller.setInk(ink); });
  });
  inkBoxRow->addWidget(inks_);
  inkRow->addWidget(inkBox_, 1, Qt::AlignVCenter);
  line1_->addWidget(inkGroup_);  // kInkGroupIndex
  line1_->addStretch(1);         // kSpacerIndex

  zoom_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  zoom_->setObjectName(QStringLiteral("options-zoom"));
  line1_->addWidget(zoom_, 0, Qt::AlignVCenter);
  column->addLayout(line1_);

  // Line 2.
  auto* line2 = new QHBoxLayout;
  line2->setContentsMargins(0, 0, 0, 0);
  line2->setSpacing(12);
  auto* chips = new QWidget;
  chips->setObjectName(QStringLiteral("options-chips"));
  auto* wrap = new QvWrapLayout(kChipGap, kChipGap, chips);
  // The list for rect is the longest one, so it yields a chip for each flag a tool can show.
  // sync() later hides those the current tool lacks.
  for (EditorFlag flag : OptionsTexts::chipFlags(EditorTool::rect)) {
    // The chip starts switched off and only asks for a toggle; its shown state is set by sync()
    // from the controller's flag.
    auto* chip = new ToggleChip(EditorFlags::label(flag), false, [this, flag] {
      act(this, [flag](EditorController& controller) { controller.toggle(flag); });
    }, nullptr, kChipHeight);
    chip->setObjectName(QStringLiteral("flag-") + EditorFlags::name(flag));
    wrap->addWidget(chip);
    chips_.push_back(chip);
  }
  line2->addWidget(chips);
  // One line cut with "…", in the room the chips leave beside their own row: a long ink hint beside
  // the chips wrapped both into a column of lines and left the canvas a strip.
  hint_ = new QvStyledText(QString(), QvType::caption().withSize(12).withColor(QColor(QvColors::textMuted)));
  hint_->setObjectName(QStringLiteral("options-hint"));
  hint_->setMaxLines(1);
  hint_->setAlignment(Qt::AlignRight);
  // Ignored keeps the text's own width out of the layout, so a long hint cannot push the chips
  // aside; it gets just the width that is left.
  QSizePolicy hintPolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  hintPolicy.setHeightForWidth(true);
  hint_->setSizePolicy(hintPolicy);
  line2->addWidget(hint_, 1, Qt::AlignVCenter);
  column->addLayout(line2);

  // Line 3.
  light_ = new LightControls(this);
  column->addWidget(light_);

  followScope(this, [this](EditorController& controller) {
    controller_ = &controller;
    // Set before the link and before sync(), since both use it. Through the QPointer, syncZoom()
    // sees null once the view is destroyed.
    view_ = &EditorScope::of(this).view();
    zoomLink_.follow(view_.data(), &CanvasView::changed, this, [this] { syncZoom(); });
    sync(controller);
  });
}

std::vector<ToggleChip*> OptionsBar::shownChips() const {
  std::vector<ToggleChip*> shown;
  for (ToggleChip* chip : chips_) {
    // isHidden() tells whether the chip itself was hidden, so the answer also holds while the bar
    // or its window is not on screen; isVisible() would be false for all chips then.
    if (!chip->isHidden()) shown.push_back(chip);
  }
  return shown;
}

void OptionsBar::sync(EditorController& controller) {
  const EditorTool tool = controller.tool();
  const Ink ink = controller.ink();
  tool_->setText(EditorTools::label(tool));
  sizes_->setVisible(EditorTools::usesBrush(tool));
  // Set even while the control is hidden, so it already holds the right size when a brush tool
  // brings it back.
  sizes_->setValue(controller.brushSize());
  partInfo_->setVisible(tool == EditorTool::pivot || tool == EditorTool::partMove);
  const bool showsInk = OptionsTexts::showsInk(tool);
  inkGroup_->setVisible(showsInk);
  inks_->setValue(static_cast<int>(ink));

  const std::vector<EditorFlag> flags = OptionsTexts::chipFlags(tool);
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    const EditorFlag flag = OptionsTexts::chipFlags(EditorTool::rect)[i];
    // Works because each tool's list is the start of rect's list. A pencil has 6 flags, so chips 0
    // to 5 show and chip 6, shapeFilled, is hidden; for rect and ellipse all 7 show.
    chips_[i]->setVisible(i < flags.size());
    chips_[i]->setOn(controller.flag(flag));
  }
  hint_->setText(OptionsTexts::hint(tool, ink));
  // Both tests are needed: the ink can still be light while a tool without ink, such as pivot, is
  // chosen.
  light_->setVisible(ink == Ink::light && showsInk);
  syncZoom();
}

void OptionsBar::syncZoom() {
  if (view_) zoom_->setText(view_->label());
}

// A window of 1150 pixels shows the tool's name and lets the ink control shrink; at 1250 the
// control has its fixed 330; at 1000 the name is gone as well.
void OptionsBar::syncWidth() {
  const double window = QvMediaQuery::metricsOf(this).size.width();
  toolSlot_->setVisible(window >= kToolLabelFrom);
  if (window >= kFixedInkFrom) {
    inkBox_->setFixedWidth(kInkWidth);
    line1_->setStretch(kInkGroupIndex, 0);
  } else {
    // Narrows with the window, never past 330.
    inkBox_->setMinimumWidth(0);
    // setFixedWidth() sets the minimum and the maximum, so coming back from a wide window needs
    // both set again here.
    inkBox_->setMaximumWidth(kInkWidth);
    line1_->setStretch(kInkGroupIndex, kInkShare);
  }
  line1_->setStretch(kSpacerIndex, 1);
}

void OptionsBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Connected on show, when the bar normally sits in its final window. UniqueConnection keeps
  // repeated shows from adding further connections; Qt supports it for a member function like this
  // one, not for a lambda.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &OptionsBar::syncWidth, Qt::UniqueConnection);
  // The signal reports later changes only, so the current width is applied by hand.
  syncWidth();
}

void OptionsBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
  // Painted after the surface, over its last pixel row: at height 80 the line lies at y 79. The
  // extra pixel in the bottom margin keeps the controls off it.
  painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
}

}  // namespace quorvel
