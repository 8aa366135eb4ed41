/*
 * Turns fixed tables of tools, inks, toggles and transforms into boxes and segments once, in the
 * constructor, and marks the current ones in sync. The tables tie the two together: a row's
 * position is also the index of its widget or segment, so both sides must walk them in the same
 * order. A tap only calls the controller through scopeAction; the box is not lit by the tap itself
 * but by the next sync. Undo and redo can do nothing until sync gives them an action.
 */
#include "app/src/editor/panels/all_tools/feature_draw_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/commands/editor_flag.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/platform/target_platform.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_grid.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/editor/panels/all_tools/sheet_segs.h"
#include "core/src/edit/layer_ops.h"
#include "core/src/edit/paint_options.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_string.h"
#include "design/src/qv_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

struct ToolRow {
  EditorTool tool;
  const char* label;  // the tab's own short form, not the tool's long label
};
// The order here is the order in the grid and the index into tools_ and toolCells_. The array size
// must grow along with the rows.
constexpr std::array<ToolRow, 8> kTools{{{EditorTool::pencil, "Bút chì"},
                                         {EditorTool::eraser, "Tẩy"},
                                         {EditorTool::fill, "Đổ màu"},
                                         {EditorTool::picker, "Hút màu"},
                                         {EditorTool::line, "Đường"},
                                         {EditorTool::rect, "Chữ nhật"},
                                         {EditorTool::ellipse, "Elip"},
                                         {EditorTool::selectRect, "Chọn vùng"}}};

// The label goes on the segment; the explanation appears below the row while that ink is the
// current one.
struct InkRow {
  Ink ink;
  const char* label;
  const char* explanation;
};
// This order belongs to the tab, so a segment index is a position in this table and not the enum's
// value. The callback and sync both translate through the table.
constexpr std::array<InkRow, 4> kInkOrder{{
    {Ink::normal, "Thường", "Tô đè màu đang chọn"},
    {Ink::shade, "Đổ bóng", "Tô lên pixel có sẵn để dịch 1 bậc trong dải màu"},
    {Ink::light, "Ánh sáng", "Mặt hướng về nguồn sáng sáng lên, mặt khuất tối đi"},
    {Ink::alphaLock, "Khoá alpha", "Chỉ tô lên pixel đã có màu"},
}};

// sync pairs entry i with flags_[i], which the constructor fills in this order.
constexpr std::array<EditorFlag, 7> kFlags{EditorFlag::symmetryX, EditorFlag::symmetryY, EditorFlag::pixelPerfect,
                                           EditorFlag::dither,    EditorFlag::grid,      EditorFlag::onion,
                                           EditorFlag::tiled};

// The string is only the tail of the object name, as in "fs-fx-rotate90"; the visible label comes
// from layerTransformLabel.
constexpr std::array<std::pair<LayerTransform, const char*>, 4> kTransforms{{
    {LayerTransform::flipHorizontal, "flipHorizontal"},
    {LayerTransform::flipVertical, "flipVertical"},
    {LayerTransform::rotate90, "rotate90"},
    {LayerTransform::outline, "outline"},
}};

QString flagText(EditorFlag flag) {
  // The tab's chip keeps the toggle short; every other flag shows its own label.
  return flag == EditorFlag::tiled ? QStringLiteral("Lặp ô") : EditorFlags::label(flag);
}

// The labels in the tables are UTF-8 with Vietnamese letters, which a Latin-1 conversion would
// garble.
QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The icon above "label caption" of one tool box.
class FeatureDrawTab::ToolCell final : public QWidget {
 public:
  // The widths are measured from label_ and caption_, and C++ initialises members in the order
  // they are declared, so both strings must stay declared above the widths. The space added to the
  // label is measured with it and makes the gap before the key.
  ToolCell(EditorTool tool, const QString& label)
      : tool_(tool),
        label_(label + QStringLiteral(" ")),
        caption_(EditorTools::shortcutText(tool, keyNotationOf(currentTargetPlatform()))),
        labelWidth_(QvText::measure(label_, SheetStyles::label12()).width()),
        captionWidth_(QvText::measure(caption_, SheetStyles::mono()).width()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  void setCurrent(bool current) {
    // sync calls this for every cell on each change; with this check, a switch from pencil to
    // eraser repaints just those two.
    if (current == current_) return;
    current_ = current;
    update();
  }
  // The width that shows the name and its key whole ("Elip Shift+U"), the insets on both sides included.
  int wholeWidth() const { return static_cast<int>(std::ceil(labelWidth_ + captionWidth_)) + 2 * kInset; }
  // The box centres its cell at this width: narrower, the caption would be cut although the box has room.
  QSize sizeHint() const override { return {std::max(80, wholeWidth()), 64}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double kIcon = 18;
    constexpr double kGap = 4;
    const double lineHeight = SheetStyles::label12().lineHeightPx();
    // Centres icon, gap and text line as one block. For a line height of 16 in a cell 64 high,
    // that is (64 - 38) / 2 = 13 above the icon.
    const double top = (height() - (kIcon + kGap + lineHeight)) / 2;
    const QColor ink(current_ ? QvColors::accent : QvColors::textStrong);
    // The selection tool shows the four corner brackets of "select" rather than its own rectangle.
    const QvIconDataPtr& icon = tool_ == EditorTool::selectRect ? QvIcons::select() : EditorTools::icon(tool_);
    // The icon is painted from the origin, so the painter is moved for it and restored; the text
    // below is placed in the cell's own coordinates.
    painter.save();
    painter.translate((width() - kIcon) / 2, top);
    QvIconPainter(icon, ink, icon->strokeWidth()).paint(painter, {kIcon, kIcon});
    painter.restore();
    const double lineTop = top + kIcon + kGap;
    const double avail = width() - 2 * kInset;
    // Centres label and caption together: in a cell 100 wide with widths 40 and 30, 92 is
    // available and x is 4 + 11 = 15. If the pair is too wide, the max keeps x at the inset, so
    // the name keeps its start and the key loses room.
    double x = kInset + std::max(0.0, (avail - labelWidth_ - captionWidth_) / 2);
    QvText::draw(painter, QRectF(x, lineTop, std::min(labelWidth_, avail), lineHeight), label_, SheetStyles::label12(),
                 ink, QvTextOptions::oneLine().uncut());
    x += labelWidth_;
    // The caption gets what is left up to the right inset. In a cell 80 wide, a label of 75 ends
    // at 79, past the limit of 76, so the key is left out rather than drawn into a negative width.
    if (x < width() - kInset) {
      QvText::draw(painter, QRectF(x, lineTop, width() - kInset - x, lineHeight), caption_, SheetStyles::mono(),
                   QvTextOptions::oneLine());
    }
  }

 private:
  // Used by wholeWidth and paintEvent alike; if they differed, a cell at its hinted width could
  // cut the key or stand off centre.
  static constexpr int kInset = 4;

  EditorTool tool_;
  QString label_;    // the name with the space before its key
  QString caption_;  // the key in the platform's notation
  double labelWidth_;
  double captionWidth_;
  bool current_ = false;
};

// Builds the sections from top to bottom and reads nothing from a controller, so the current tool,
// size, ink and toggles are unmarked until the first sync.
FeatureDrawTab::FeatureDrawTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fs-draw"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  column->addWidget(new SheetText(QStringLiteral("CÔNG CỤ"), SheetStyles::upper()));
  column->addSpacing(8);
  auto* toolHolder = new QWidget;
  std::vector<ToolCell*> cells;
  int widest = 0;
  // The cells are made in a pass of their own because the grid needs the widest one before it is
  // created. The next loop puts each into its box.
  for (const ToolRow& row : kTools) {
    cells.push_back(new ToolCell(row.tool, u8(row.label)));
    widest = std::max(widest, cells.back()->wholeWidth());
  }
  // As many columns as leave every tool its name and key whole.
  auto* grid = new SheetGrid(std::max(84, widest), toolHolder);
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    const ToolRow& row = kTools[i];
    ToolCell* cell = cells[i];
    auto* box = new SheetBox(cell, u8(row.label), SheetBox::Look::of(64, 10));
    box->setObjectName(QStringLiteral("fs-tool-") + EditorTools::name(row.tool));
    // A copy of the enum value is all the handler needs, so it does not depend on the loop's
    // reference.
    const EditorTool tool = row.tool;
    box->setAction(scopeAction(box, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
    box->setToggled(false);
    grid->addWidget(box);
    tools_.push_back(box);
    toolCells_.push_back(cell);
  }
  column->addWidget(toolHolder);

  column->addSpacing(16);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->setSpacing(8);
  sizeRow->addWidget(new SheetText(QStringLiteral("Cỡ"), SheetStyles::muted()));
  std::vector<SheetSegs::Option> sizes;
  // Sizes run from 1 to 3 but segment indexes from 0 to 2, hence the + 1 in the callback and the -
  // 1 in sync.
  for (int size = 1; size <= 3; ++size)
    sizes.push_back({QString::number(size), QString::number(size) + QStringLiteral(" px"), {}});
  sizes_ = new SheetSegs(sizes, SheetSegs::Look(QStringLiteral("fs-size"), 13, 52, true), [this](int index) {
    scopeAction(this, [index](EditorScope& scope) { scope.controller().setBrushSize(index + 1); })();
  });
  sizeRow->addWidget(sizes_);
  sizeRow->addStretch(1);
  column->addLayout(sizeRow);

  column->addSpacing(16);
  column->addWidget(new SheetText(QStringLiteral("Ink"), SheetStyles::muted()));
  column->addSpacing(6);
  std::vector<SheetSegs::Option> inks;
  for (const InkRow& row : kInkOrder) inks.push_back({qvString(name(row.ink)), u8(row.label), {}});
  inks_ = new SheetSegs(inks, SheetSegs::Look(QStringLiteral("fs-ink"), 12), [this](int index) {
    // Looked up before the action is made, so the action carries the ink itself. The action is
    // then run at once, because the index arrives only with the tap.
    const Ink ink = kInkOrder[static_cast<std::size_t>(index)].ink;
    scopeAction(this, [ink](EditorScope& scope) { scope.controller().setInk(ink); })();
  });
  column->addWidget(inks_);
  column->addSpacing(6);
  inkNote_ = new SheetText(QString(), SheetStyles::muted());
  inkNote_->setWrapping(true);
  inkNote_->setObjectName(QStringLiteral("fs-ink-note"));
  column->addWidget(inkNote_);

  column->addSpacing(16);
  auto* flagHolder = new QWidget;
  auto* flow = new QvWrapLayout(6, 6, flagHolder);
  for (EditorFlag flag : kFlags) {
    // The text becomes the box's child, and sync casts that child back to SheetText to recolour
    // it, so it must stay a SheetText.
    auto* text = new SheetText(flagText(flag), SheetStyles::label13());
    auto* box =
        new SheetBox(text, flagText(flag),
                     SheetBox::Look::of(44, 8).padded(QMargins(12, 0, 12, 0)).idleFill(QColor(Qt::transparent)));
    box->setObjectName(QStringLiteral("fs-flag-") + EditorFlags::name(flag));
    // Keeps each box at the size of its own text, so that the wrap layout can fit as many on a
    // line as the width allows.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setAction(scopeAction(box, [flag](EditorScope& scope) { scope.controller().toggle(flag); }));
    flow->addWidget(box);
    flags_.push_back(box);
  }
  column->addWidget(flagHolder);

  column->addSpacing(16);
  column->addWidget(new SheetText(QStringLiteral("Biến đổi lớp đang chọn"), SheetStyles::muted()));
  column->addSpacing(6);
  auto* transforms = new QHBoxLayout;
  transforms->setSpacing(6);
  for (const auto& [transform, key] : kTransforms) {
    const QString label = qvString(layerTransformLabel(transform));
    auto* box = new SheetBox(new SheetText(label, SheetStyles::label12()), label, SheetBox::Look::of(44, 8));
    box->setObjectName(QStringLiteral("fs-fx-") + QString::fromLatin1(key));
    // A structured binding cannot be captured by a lambda before C++20, so the value is copied to
    // a plain local first.
    const LayerTransform t = transform;
    box->setAction(scopeAction(box, [t](EditorScope& scope) { scope.controller().transformLayer(t); }));
    // Equal stretch shares the width evenly among the transforms, whatever the length of their
    // labels.
    transforms->addWidget(box, 1);
  }
  column->addLayout(transforms);
  layerNote_ = new SheetText(QString(), SheetStyles::muted());
  layerNote_->setWrapping(true);
  // The colour can be fixed here because sync shows this note only when it is a warning.
  layerNote_->setColor(QColor(QvColors::warning));
  layerNote_->setObjectName(QStringLiteral("fs-draw-note"));
  layerNote_->setContentsMargins(0, 6, 0, 0);
  column->addWidget(layerNote_);

  column->addSpacing(16);
  auto* history = new QHBoxLayout;
  history->setSpacing(6);
  // Neither undo nor redo gets an action here, since whether one is possible changes with the
  // history; sync decides it each time.
  undo_ = new SheetBox(new SheetText(QStringLiteral("Hoàn tác"), SheetStyles::label13()), QStringLiteral("Hoàn tác"),
                       SheetBox::Look::of(44, 8));
  undo_->setObjectName(QStringLiteral("fs-undo"));
  redo_ = new SheetBox(new SheetText(QStringLiteral("Làm lại"), SheetStyles::label13()), QStringLiteral("Làm lại"),
                       SheetBox::Look::of(44, 8));
  redo_->setObjectName(QStringLiteral("fs-redo"));
  history->addWidget(undo_, 1);
  history->addWidget(redo_, 1);
  column->addLayout(history);
}

// Brings every control in line with the controller. It must run after each change, as no control
// updates its own look on a tap.
void FeatureDrawTab::sync(EditorController& controller) {
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    // If the controller's tool is not one of the table's, no box is lit.
    const bool current = controller.tool() == kTools[i].tool;
    tools_[i]->setActive(current);
    tools_[i]->setToggled(current);
    toolCells_[i]->setCurrent(current);
  }
  sizes_->setSelected(controller.brushSize() - 1);
  for (std::size_t i = 0; i < kInkOrder.size(); ++i) {
    // The index is found by searching because the table's order is its own. The matching row sets
    // both the marked segment and the explanation, so the two cannot disagree.
    if (kInkOrder[i].ink == controller.ink()) {
      inks_->setSelected(static_cast<int>(i));
      inkNote_->setText(u8(kInkOrder[i].explanation));
    }
  }
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    const bool on = controller.flag(kFlags[i]);
    flags_[i]->setActive(on);
    flags_[i]->setToggled(on);
    // Accent for on and muted for off; the text has to be recoloured separately from the box's own
    // active state.
    static_cast<SheetText*>(flags_[i]->child())->setColor(QColor(on ? QvColors::accent : QvColors::textMuted));
  }
  // A note that is not a warning is left out here, while the colour tab shows it in a muted
  // colour. The test for a note also guards the dereference in the next line, which is reached
  // only when warn is true.
  const bool warn = controller.layerNote() && controller.layerWarn();
  layerNote_->setText(warn ? *controller.layerNote() : QString());
  layerNote_->setVisible(warn);
  // An empty function takes the action away when there is nothing to undo. The explicit
  // std::function gives both branches of the conditional a type they can share, and redo follows
  // the same pattern.
  undo_->setAction(controller.canUndo() ? scopeAction(undo_, [](EditorScope& scope) { scope.controller().undo(); })
                                        : std::function<void()>());
  redo_->setAction(controller.canRedo() ? scopeAction(redo_, [](EditorScope& scope) { scope.controller().redo(); })
                                        : std::function<void()>());
}

}  // namespace quorvel
