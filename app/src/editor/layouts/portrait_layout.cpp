/*
 * Stacks a top bar, a sideways scrolling tool strip, the canvas and a bottom panel in one column.
 * Taps on the tool chips and the mirror chip change the controller through the editor scope;
 * followers then copy the active tool, the symmetry flag and the layer count back into the chips.
 * The layer sheet and the timeline screen are not held here but opened through callbacks. Building
 * under a scope matters because the chips look for it through their parents.
 */
#include "app/src/editor/layouts/portrait_layout.h"

#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/colors/palette_strip.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/top_bar/compact_top_bar.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/qv_text.h"

namespace quorvel {

namespace {

// A drawing tool as a labelled chip ("chip-" + the tool's name): its icon and label, tinted while the
// tool is active.
class ToolChip final : public QvTapArea {
 public:
  // These measures serve both sizeHint and paintEvent of the face, so the reserved width matches
  // what is drawn. Change them here and not in one of the two methods.
  static constexpr double kHeight = 50;
  static constexpr double kPadding = 16;
  static constexpr double kIcon = 16;
  static constexpr double kGap = 8;

  explicit ToolChip(EditorTool tool, QWidget* parent) : QvTapArea(parent), tool_(tool) {
    setObjectName(QStringLiteral("chip-") + EditorTools::name(tool));
    setSemanticLabel(EditorTools::label(tool));
    setBorderRadius(8);
    setMinSize({44, 44});
    face_ = new Face(this);
    setContent(face_);
    // The tap only asks the controller for the tool. The tint follows when the follower below sees
    // the new tool, so a change made elsewhere shows up in the same way.
    setOnTap(scopeAction(this, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
    connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
    followScope(this, [this](EditorController& controller) {
      const bool on = controller.tool() == tool_;
      // Followers can run for unrelated changes; without a new state there is nothing to repaint.
      if (on == on_) return;
      on_ = on;
      setSelected(on_);
      face_->update();
    });
  }

 private:
  // Shared by measuring and drawing. If the two used different styles, the label would no longer
  // fit the width reserved for it.
  static QvTextStyle textStyle() { return QvType::bodySmall().withWeight(500); }

  class Face final : public QWidget {
   public:
    explicit Face(ToolChip* chip) : QWidget(chip), chip_(chip) { setAttribute(Qt::WA_TranslucentBackground); }
    // Padding, icon and gap take 2 * 16 + 16 + 8 = 56, and the text is added to that. A label 40.3
    // wide gives 96.3, rounded up to 97 so that the fraction is not cut off.
    QSize sizeHint() const override {
      const double text = QvText::measure(EditorTools::label(chip_->tool_), textStyle(),
                                          std::numeric_limits<double>::infinity(), QvTextOptions::oneLine())
                              .width();
      return {static_cast<int>(std::ceil(2 * kPadding + kIcon + kGap + text)), static_cast<int>(kHeight)};
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      const bool on = chip_->on_;
      const QColor ink = on ? QColor(QvColors::accent) : QColor(QvColors::textMuted);
      // The half-pixel inset puts the one-pixel border on pixel centres, which keeps it sharp
      // under antialiasing.
      QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                             on ? QvColors::withAlpha(QvColors::accent, 36) : QColor(QvColors::raised),
                             on ? QvColors::withAlpha(QvColors::accent, 115) : QColor(QvColors::border));
      painter.save();
      // Centres the icon vertically: at a height of 50 it starts at (50 - 16) / 2 = 17.
      painter.translate(kPadding, (height() - kIcon) / 2);
      const QvIconDataPtr& icon = EditorTools::icon(chip_->tool_);
      QvIconPainter(icon, ink, icon->strokeWidth()).paint(painter, {kIcon, kIcon});
      painter.restore();
      const double x = kPadding + kIcon + kGap;
      // The label gets what lies between the icon's gap and the right padding. In the 97 wide chip
      // that is 97 - 40 - 16 = 41, and the extra 0.5 is slack against rounding.
      QvText::draw(painter, QRectF(x, 0, width() - x - kPadding + 0.5, height()), EditorTools::label(chip_->tool_),
                   textStyle(), ink, QvTextOptions::oneLine());
    }

   private:
    ToolChip* chip_;
  };

  EditorTool tool_;
  // The state last seen by the follower, read by the face when it paints.
  bool on_ = false;
  Face* face_ = nullptr;
};

// The panel's handle: drawn only, it does not react to dragging.
class HandleBar final : public QWidget {
 public:
  explicit HandleBar(QWidget* parent) : QWidget(parent) { setFixedSize(44, 4); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A radius of half the height gives the bar fully round ends.
    QvPainting::roundedBox(painter, QRectF(rect()), 2, QColor(QvColors::border));
  }
};

// Puts the count in brackets, so 3 layers read "Lớp (3)".
QString layersLabel(int layers) { return QStringLiteral("Lớp (") + QString::number(layers) + QLatin1Char(')'); }

}  // namespace

PortraitLayout::PortraitLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-portrait"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CompactTopBar::Options options;
  options.pencilButton = true;
  topBar_ = new CompactTopBar(actions, options,
                              allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::portrait)), this);
  column->addWidget(topBar_);
  column->addWidget(buildToolStrip());
  canvasArea_ = compactCanvasArea(stack, this);
  // The sole stretch in the column: the canvas grows and shrinks with the window while the strip
  // and the panel keep their heights.
  column->addWidget(canvasArea_, 1);
  column->addWidget(buildBottomPanel(actions));
}

QWidget* PortraitLayout::buildToolStrip() {
  auto* strip = new PanelSurface(PanelSurface::Line::bottom, 0, this);
  strip->setObjectName(QStringLiteral("portrait-tools"));
  strip->setFixedHeight(kToolStripHeight);
  auto* content = new QWidget(strip);
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 0, 16, 1);
  row->setSpacing(0);
  // Paired with the stretch at the end of the row, this centres the chips when the strip is wider
  // than they are. When it is narrower both collapse to nothing and the row scrolls.
  row->addStretch(1);
  for (EditorTool tool : kCompactTools) {
    row->addWidget(new ToolChip(tool, content), 0, Qt::AlignVCenter);
    row->addSpacing(8);
  }
  auto* divider = new QWidget(content);
  // The slot is 16 wide and its margins take 7 and 8, leaving exactly 1 for the line. With the
  // spacing after the last tool chip the line has 15 before it and 8 after it.
  divider->setFixedSize(16, 32);
  auto* dividerLayout = new QHBoxLayout(divider);
  dividerLayout->setContentsMargins(7, 0, 8, 0);
  dividerLayout->addWidget(new QvDivider(Qt::Vertical, divider));
  row->addWidget(divider, 0, Qt::AlignVCenter);
  auto* mirror = new ToggleChip(QStringLiteral("Đối xứng X"), false, nullptr, nullptr, 50, false, content);
  mirror->setObjectName(QStringLiteral("portrait-mirror"));
  mirror->setOnTap(scopeAction(mirror, [](EditorScope& scope) { scope.controller().toggle(EditorFlag::symmetryX); }));
  row->addWidget(mirror, 0, Qt::AlignVCenter);
  row->addSpacing(8);
  // The count of 1 is a starting text that the follower below replaces with the document's own
  // count.
  layersChip_ = new ToggleChip(layersLabel(1), false, nullptr, QvIcons::layers(), 50, false, content);
  layersChip_->setObjectName(QStringLiteral("portrait-layers"));
  // Goes null with the layout, so a late tap callback does not open a sheet over a destroyed
  // widget.
  QPointer<QWidget> self(this);
  layersChip_->setOnTap([self] {
    if (self) showLayerSheet(self);
  });
  row->addWidget(layersChip_, 0, Qt::AlignVCenter);
  row->addStretch(1);
  // Must come after layersChip_ is assigned, since the callback uses it. The mirror chip has no
  // field and is captured by pointer instead.
  followScope(content, [this, mirror](EditorController& controller) {
    mirror->setOn(controller.flag(EditorFlag::symmetryX));
    layersChip_->setLabel(layersLabel(controller.document().layerCount()));
  });

  auto* scroll = quietScroll(content, Qt::Horizontal);
  auto* holder = new QVBoxLayout(strip);
  // Leaves one pixel free at the bottom, so the scroll area does not cover the strip's line.
  holder->setContentsMargins(0, 0, 0, 1);
  holder->addWidget(scroll);
  return strip;
}

QWidget* PortraitLayout::buildBottomPanel(const EditorActions& actions) {
  auto* panel = new PanelSurface(PanelSurface::Line::top, 18, this);
  panel->setObjectName(QStringLiteral("portrait-bottom"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 10, 0, 0);
  column->setSpacing(0);
  column->addWidget(new HandleBar(panel), 0, Qt::AlignHCenter);

  auto* colors = new QHBoxLayout;
  colors->setContentsMargins(22, 14, 22, 14);
  colors->setSpacing(0);
  colors->addWidget(new ColorChip(54, panel));
  colors->addSpacing(14);
  palette_ = new PaletteStrip(QSizeF(52, 44), 9, false, panel);
  // The palette takes the width left beside the fixed colour chip.
  colors->addWidget(palette_, 1);
  column->addLayout(colors);
  column->addWidget(new QvDivider(Qt::Horizontal, panel));

  auto* frames = new QHBoxLayout;
  frames->setContentsMargins(22, 12, 22, 16);
  frames->setSpacing(0);
  auto* labelSlot = new QWidget(panel);
  // A fixed slot makes the frame strip start at 22 + 72 = 94 whatever the label's text width is.
  labelSlot->setFixedWidth(72);
  auto* labelLayout = new QHBoxLayout(labelSlot);
  labelLayout->setContentsMargins(0, 0, 0, 0);
  labelLayout->addWidget(new QvSectionLabel(QStringLiteral("Khung"), labelSlot));
  frames->addWidget(labelSlot, 0, Qt::AlignVCenter);
  frames_ = new FrameStrip(QSize(76, 76), false, true, panel);
  frames->addWidget(frames_, 1);
  auto* timeline = new QvButton(QStringLiteral("Mở timeline"), QvButtonVariant::secondary, QvButtonSize::regular, panel);
  timeline->setObjectName(ScreenIds::navKey(ScreenIds::kTimeline));
  // Holds its own copy of the callback, since actions is only a reference for the duration of the
  // build. An empty one makes the button do nothing.
  timeline->setOnPressed([go = actions.go] {
    if (go) go(Locations::of(ScreenIds::kTimeline));
  });
  frames->addWidget(timeline, 0, Qt::AlignVCenter);
  column->addLayout(frames);
  return panel;
}

}  // namespace quorvel
