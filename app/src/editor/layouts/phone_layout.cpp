/*
 * Stacks the phone's editor in one column and opens a second set of controls as a sheet. A tool
 * cell does not mark itself selected when tapped: the tap changes the controller through the
 * editor scope, and a follower then copies the controller's state back into the cell. The sheet's
 * tool and flag chips are wired the same way, so row and sheet agree without knowing each other.
 * The column is built once, while the sheet and its body are made anew at each opening and report
 * their end through a future.
 */
#include "app/src/editor/layouts/phone_layout.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/modal_sheet.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/colors/palette_strip.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/top_bar/compact_top_bar.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// The order here and in kMoreFlags is the order of the chips in the sheet. A value added to either
// list gets its chip, object name and state updates from the loops in MoreSheetBody.
constexpr EditorTool kMoreTools[] = {EditorTool::line, EditorTool::rect, EditorTool::ellipse};
constexpr EditorFlag kMoreFlags[] = {EditorFlag::symmetryX, EditorFlag::symmetryY,    EditorFlag::grid,
                                     EditorFlag::onion,     EditorFlag::pixelPerfect, EditorFlag::dither};

// Short names for the narrow cells. A tool without its own case falls back to its full label, so a
// new tool still shows text, though perhaps too long for the cell.
QString shortLabel(EditorTool tool) {
  switch (tool) {
    case EditorTool::pencil: return QStringLiteral("Bút");
    case EditorTool::eraser: return QStringLiteral("Tẩy");
    case EditorTool::fill: return QStringLiteral("Đổ màu");
    case EditorTool::picker: return QStringLiteral("Hút màu");
    default: return EditorTools::label(tool);
  }
}

// One cell of the tool row: an icon over a short label, tinted while selected.
class PhoneCell : public QvTapArea {
 public:
  PhoneCell(QvIconDataPtr icon, QString label, QWidget* parent)
      : QvTapArea(parent), icon_(std::move(icon)), label_(std::move(label)) {
    setBorderRadius(8);
    setMinSize({44, 44});
    face_ = new Face(this);
    setContent(face_);
    // The tap area signals the change but the child draws the cell, so the child has to be
    // repainted explicitly.
    connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
  }

 protected:
  // Called from a follower, which may run for changes that have nothing to do with the tool; the
  // early return spares a repaint then.
  void setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    setSelected(on_);
    face_->update();
  }

 private:
  // Draws the cell from the owner's private fields. It is a child of the cell, so cell_ stays
  // valid for as long as the face can paint.
  class Face final : public QWidget {
   public:
    explicit Face(PhoneCell* cell) : QWidget(cell), cell_(cell) {
      setAttribute(Qt::WA_TranslucentBackground);
      setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
      if (cell_->on_) QvPainting::roundedBox(painter, box, 10, QvColors::withAlpha(QvColors::accent, 36));
      const QColor ink = cell_->on_ ? QColor(QvColors::accent) : QColor(QvColors::textMuted);
      const QvTextStyle style = QvType::caption().withSize(11).withHeight(1.1);
      const double textHeight = style.lineHeightPx();
      // Centres icon, gap and label as one block. With a text height of 12 the block is 20 + 4 +
      // 12 = 36, so in a cell 64 high it starts at 32 - 18 = 14 and the label at 38.
      const double top = box.center().y() - (20 + 4 + textHeight) / 2;
      // The icon is painted from the origin, so the painter is moved for it and restored before
      // the label, whose rectangle is in widget coordinates.
      painter.save();
      painter.translate(box.center().x() - 10, top);
      QvIconPainter(cell_->icon_, ink, cell_->icon_->strokeWidth()).paint(painter, {20, 20});
      painter.restore();
      QvText::draw(painter, QRectF(box.left(), top + 24, box.width(), textHeight), cell_->label_, style, ink,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }

   private:
    PhoneCell* cell_;
  };

  QvIconDataPtr icon_;
  QString label_;
  bool on_ = false;
  Face* face_ = nullptr;
};

// A drawing tool of the tool row ("phone-" + the tool's name).
class PhoneTool final : public PhoneCell {
 public:
  PhoneTool(EditorTool tool, QWidget* parent) : PhoneCell(EditorTools::icon(tool), shortLabel(tool), parent) {
    setObjectName(QStringLiteral("phone-") + EditorTools::name(tool));
    // The full label goes to accessibility, while the cell draws the short one.
    setSemanticLabel(EditorTools::label(tool));
    setOnTap(scopeAction(this, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
    followScope(this, [this, tool](EditorController& controller) { setOn(controller.tool() == tool); });
  }
};

// "Thêm": opens the "more" sheet.
class PhoneMore final : public PhoneCell {
 public:
  // Never calls setOn, so this cell stays untinted even while a tool chosen in the sheet is
  // active.
  explicit PhoneMore(QWidget* parent) : PhoneCell(QvIcons::more(), QStringLiteral("Thêm"), parent) {
    setObjectName(QStringLiteral("phone-more"));
    setSemanticLabel(QStringLiteral("Thêm công cụ"));
    QPointer<PhoneMore> self(this);
    setOnTap([self] {
      if (self) PhoneLayout::showMoreSheet(self);
    });
  }
};

// The sheet's content: the compact layer panel over the chips, on the panel surface.
class MoreSheetBody final : public QWidget {
 public:
  // The body has no parent while this runs, so the controller is not touched directly here;
  // scopeAction and followScope are given the widgets instead.
  MoreSheetBody() {
    setObjectName(QStringLiteral("more-sheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(new LayerPanel(QMargins(0, 0, 0, 12), true));
    auto* chips = new QWidget;
    auto* wrap = new QvWrapLayout(8, 8, chips);
    // Pairs each chip with its tool for the follower below, which keeps its own copy because this
    // vector ends with the constructor.
    std::vector<std::pair<ToggleChip*, EditorTool>> tools;
    for (EditorTool tool : kMoreTools) {
      auto* chip = new ToggleChip(EditorTools::label(tool), false, nullptr, EditorTools::icon(tool), 40);
      chip->setObjectName(QStringLiteral("more-") + EditorTools::name(tool));
      chip->setOnTap(scopeAction(chip, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
      wrap->addWidget(chip);
      tools.emplace_back(chip, tool);
    }
    std::vector<std::pair<ToggleChip*, EditorFlag>> flags;
    for (EditorFlag flag : kMoreFlags) {
      auto* chip = new ToggleChip(EditorFlags::label(flag), false, nullptr, nullptr, 40);
      chip->setObjectName(QStringLiteral("more-") + EditorFlags::name(flag));
      // Flags are independent, so a tap flips one and leaves the others; a tool tap above replaces
      // the current tool.
      chip->setOnTap(scopeAction(chip, [flag](EditorScope& scope) { scope.controller().toggle(flag); }));
      wrap->addWidget(chip);
      flags.emplace_back(chip, flag);
    }
    auto* redo = new ToggleChip(QStringLiteral("Làm lại"), false, nullptr, QvIcons::redo(), 40);
    redo->setObjectName(QStringLiteral("more-redo"));
    wrap->addWidget(redo);
    column->addWidget(chips);
    followScope(this, [tools, flags, redo](EditorController& controller) {
      // At most one of these lights up, and none does while a tool of the bottom row is active.
      for (const auto& [chip, tool] : tools) chip->setOn(controller.tool() == tool);
      for (const auto& [chip, flag] : flags) chip->setOn(controller.flag(flag));
      // No step to redo: no callback, so the chip shows disabled and takes no tap.
      if (controller.canRedo() != redo->isTapEnabled()) {
        redo->setOnTap(controller.canRedo() ? scopeAction(redo, [](EditorScope& scope) { scope.controller().redo(); })
                                            : std::function<void()>());
      }
    });
  }

  // The chips wrap into more rows as the sheet narrows, so the height depends on the width and the
  // column layout is asked for it.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return layout()->heightForWidth(width); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box runs 18 past the bottom edge, equal to its radius, so the lower round corners are
    // clipped away: a body 300 high gets a box ending at 318. The half-pixel inset keeps the
    // border crisp on the other sides.
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, 18), 18, QColor(QvColors::surface),
                           QColor(QvColors::border));
  }
};

// The toolkit's plain bottom sheet: unlike the editor's other sheets, a press outside it closes it.
class MoreSheet final : public ModalSheet {
 public:
  using ModalSheet::ModalSheet;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Accepting every press that arrives here keeps it from travelling on to a parent widget,
    // including one inside the target that no control took.
    event->accept();
    if (!target().contains(event->position().toPoint())) close();
  }
};

}  // namespace

PhoneLayout::PhoneLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-phone"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CompactTopBar::Options options;
  options.phone = true;
  topBar_ = new CompactTopBar(actions, options,
                              allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::phone)), this);
  column->addWidget(topBar_);
  canvasArea_ = compactCanvasArea(stack, this);
  // The sole stretch in this column, so the canvas gets the height the other rows leave.
  column->addWidget(canvasArea_, 1);

  auto* hints = new QHBoxLayout;
  hints->setContentsMargins(16, 8, 16, 8);
  hints->setSpacing(0);
  // The starting state and the callback come from actions, not from the controller as they do for
  // the tool cells.
  offsetChip_ = new ToggleChip(QStringLiteral("Con trỏ lệch"), actions.offsetCursor, actions.toggleOffsetCursor,
                               QvIcons::target(), 40, false, this);
  offsetChip_->setObjectName(QStringLiteral("offset-cursor"));
  hints->addWidget(offsetChip_);
  hints->addSpacing(10);
  auto* pinch = new QvStyledText(QStringLiteral("Chụm 2 ngón để zoom"),
                                 QvType::caption().withSize(12).withColor(QColor(QvColors::textMuted)), this);
  hints->addWidget(pinch, 1, Qt::AlignVCenter);
  column->addLayout(hints);

  auto* frames = new QHBoxLayout;
  frames->setContentsMargins(16, 4, 16, 10);
  frames_ = new FrameStrip(QSize(56, 56), false, true, this);
  // The alignment lets the strip keep its preferred width at the left instead of being stretched
  // across the row.
  frames->addWidget(frames_, 1, Qt::AlignLeft);
  column->addLayout(frames);
  column->addWidget(buildBottomArea());
}

QWidget* PhoneLayout::buildBottomArea() {
  auto* area = new PanelSurface(PanelSurface::Line::top, 0, this);
  area->setObjectName(QStringLiteral("phone-bottom"));
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 1, 0, 0);
  column->setSpacing(0);
  auto* paletteRow = new QHBoxLayout;
  // No right margin, so the palette strip reaches the screen edge.
  paletteRow->setContentsMargins(16, 12, 0, 8);
  palette_ = new PaletteStrip(QSizeF(44, 44), 8, true, area);
  paletteRow->addWidget(palette_);
  column->addLayout(paletteRow);
  toolRow_ = new QWidget(area);
  toolRow_->setObjectName(QStringLiteral("phone-tools"));
  toolRow_->setFixedHeight(kToolRowHeight);
  auto* cells = new QHBoxLayout(toolRow_);
  cells->setContentsMargins(0, 0, 0, 0);
  cells->setSpacing(0);
  // Equal stretch factors share the row evenly: four tools and the cell added below give 360 / 5 =
  // 72 each on a screen 360 wide.
  for (EditorTool tool : kCompactTools) cells->addWidget(new PhoneTool(tool, toolRow_), 1);
  cells->addWidget(new PhoneMore(toolRow_), 1);
  column->addWidget(toolRow_);
  return area;
}

Future<void> PhoneLayout::showMoreSheet(QWidget* context) {
  std::optional<QPointF> anchor;
  // Measured once, in window coordinates, and copied into the placement callback. A cell of 72 by
  // 64 at (288, 700) has its centre at (35, 31) and gives (323, 731). A context with an empty size
  // has no useful centre, so the anchor stays unset.
  if (!context->size().isEmpty()) anchor = QPointF(context->mapTo(context->window(), context->rect().center()));
  auto* sheet = new MoreSheet(context, new MoreSheetBody, ModalSheet::Slide::fromBottom,
                              [anchor](const QvAdaptiveInfo& window, const QWidget& body) {
                                // The share caps the height: in a window 800 high the sheet takes
                                // at most 672.
                                return LayerSheet::bottomRect(window, body, anchor, kMoreSheetShare);
                              });
  sheet->setObjectName(QStringLiteral("more-sheet-overlay"));
  return sheet->closed();
}

}  // namespace quorvel
