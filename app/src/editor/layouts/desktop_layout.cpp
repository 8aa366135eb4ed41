#include "app/src/editor/layouts/desktop_layout.h"

#include <algorithm>
#include <stdexcept>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/colors/desktop_colors.h"
#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/editor/panels/desktop/desktop_options.h"
#include "app/src/editor/panels/desktop/desktop_status_bar.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/pen/pen_readout.h"
#include "app/src/editor/panels/preview/frame_preview.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kBlockPadding = 16;
constexpr int kHintMargin = 12;
constexpr int kPreviewBox = 78;
constexpr int kPreviewSize = 64;
constexpr double kToolSide = 40;
constexpr double kColorChipSide = 36;
constexpr EditorTool kRailTools[] = {EditorTool::pencil, EditorTool::eraser, EditorTool::fill,
                                     EditorTool::picker, EditorTool::line,   EditorTool::selectRect};

// Where drawing happens: the canvas stack over the whole area, and the pen hint near the bottom-left
// corner, which lets every pointer event through to the canvas.
class CanvasArea final : public QWidget {
 public:
  CanvasArea() {
    setObjectName(QStringLiteral("canvas-area"));
    hint_ = new QvStyledText(DesktopLayout::kCanvasHint, QvType::caption().withColor(QColor(QvColors::textMuted)), this);
    hint_->setObjectName(QStringLiteral("canvas-hint"));
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void place(QWidget* stack) {
    stack_ = stack;
    if (!stack) return;
    stack->setParent(this);
    stack->setGeometry(rect());
    stack->show();
    hint_->raise();
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (stack_) stack_->setGeometry(rect());
    const QSize hint = hint_->sizeHint();
    const int width = std::min(hint.width(), std::max(0, this->width() - 2 * kHintMargin));
    const int height = hint_->heightForWidth(width);
    hint_->setGeometry(kHintMargin, this->height() - kHintMargin - height, width, height);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QvColors::background));
  }

 private:
  QPointer<QWidget> stack_;
  QvStyledText* hint_ = nullptr;
};

// The square around the frame preview.
class PreviewBox final : public QWidget {
 public:
  explicit PreviewBox(QWidget* parent) : QWidget(parent) { setFixedSize(kPreviewBox, kPreviewBox); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, QColor(QvColors::inset),
                           QColor(QvColors::border));
  }
};

// The current frame in its box, with two fixed notes beside it. parent must be under the editor scope:
// the frame image reads the scope's image cache.
QWidget* previewBlock(QWidget* parent) {
  auto* block = new QWidget(parent);
  block->setObjectName(QStringLiteral("desktop-preview"));
  auto* row = new QHBoxLayout(block);
  row->setContentsMargins(kBlockPadding, kBlockPadding, kBlockPadding, kBlockPadding);
  row->setSpacing(14);
  auto* box = new PreviewBox(block);
  auto* preview = new FramePreview(kPreviewSize, box);
  preview->move((kPreviewBox - kPreviewSize) / 2, (kPreviewBox - kPreviewSize) / 2);
  row->addWidget(box, 0, Qt::AlignVCenter);
  auto* notes = new QVBoxLayout;
  notes->setContentsMargins(0, 0, 0, 0);
  notes->setSpacing(4);
  notes->addStretch(1);
  notes->addWidget(new QvStyledText(QStringLiteral("Xem trước 4×"), QvType::caption().withColor(QColor(QvColors::textStrong))));
  notes->addWidget(new QvStyledText(QStringLiteral("màn hình phụ: tắt"), QvType::mono12().withColor(QColor(QvColors::textMuted))));
  notes->addStretch(1);
  row->addLayout(notes, 1);
  return block;
}

// The tool buttons from the top, the colour chip at the bottom.
QWidget* rail(QWidget* parent) {
  auto* rail = new QWidget(parent);
  rail->setObjectName(QStringLiteral("desktop-rail"));
  rail->setFixedWidth(DesktopLayout::kRailWidth);
  auto* column = new QVBoxLayout(rail);
  column->setContentsMargins(0, 8, 0, 10);
  // Each button's hit box is 44 high around its 40-pixel face: stacked without spacing, the faces stand
  // 4 apart.
  column->setSpacing(0);
  for (EditorTool tool : kRailTools) {
    column->addWidget(new ToolButton(tool, QSizeF(kToolSide, kToolSide), true), 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
  column->addWidget(new ColorChip(kColorChipSide), 0, Qt::AlignHCenter);
  return rail;
}

// Built under parent, so that the panel joins the scope as it is placed.
QWidget* padded(QWidget* content, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(kBlockPadding, kBlockPadding, kBlockPadding, kBlockPadding);
  layout->addWidget(content);
  return box;
}

}  // namespace

DesktopLayout::DesktopLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  if (actions.providers == nullptr || actions.penSample == nullptr) {
    throw std::logic_error("DesktopLayout needs the providers and the pen-sample notifier");
  }
  setObjectName(QStringLiteral("layout-desktop"));
  EditorScope::of(parent);  // std::logic_error at once where there is no scope
  ProviderContainer& providers = *actions.providers;

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  menuRow_ = new DesktopMenuRow(actions, currentTargetPlatform(), this);
  column->addWidget(menuRow_);
  column->addWidget(new QvDivider(Qt::Horizontal));
  options_ = new DesktopOptions(actions, providers.read(settingsProvider));
  column->addWidget(options_);
  column->addWidget(new QvDivider(Qt::Horizontal));

  auto* work = new QHBoxLayout;
  work->setContentsMargins(0, 0, 0, 0);
  work->setSpacing(0);
  work->addWidget(rail(this));
  work->addWidget(new QvDivider(Qt::Vertical));
  auto* area = new CanvasArea;
  canvasArea_ = area;
  work->addWidget(canvasArea_, 1);
  work->addWidget(new QvDivider(Qt::Vertical));
  work->addWidget(buildSidePanel(*actions.penSample));
  column->addLayout(work, 1);

  column->addWidget(new QvDivider(Qt::Horizontal));
  statusBar_ = new DesktopStatusBar(providers.read(clockProvider));
  column->addWidget(statusBar_);

  area->place(stack);
}

QWidget* DesktopLayout::buildSidePanel(PenSampleNotifier& samples) {
  // Built under the layout, and so under the editor scope, which the frame preview needs at once.
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("desktop-side-panel"));
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(0);
  QScrollArea* scroll = quietScroll(content, Qt::Vertical);
  scroll->setObjectName(QStringLiteral("desktop-side-scroll"));
  scroll->setFixedWidth(kSidePanelWidth);
  // The blocks (the layer list above all) cost as much again as the rest of the layout: they come in a
  // turn of the event loop of their own, after the layout's first paint when it is shown, so that
  // opening a large project never holds the window for longer than a frame. A timer waits for that
  // turn (queued calls run in the same pass as the paint), then a queued call does the work, so the
  // turn's other timers run before it. Gone with the content when the layout goes first.
  fill_ = new QTimer(content);
  fill_->setSingleShot(true);
  connect(fill_, &QTimer::timeout, content, [this, content, blocks, samples = &samples] {
    // Shown and not yet painted: the paint starts the timer again.
    if (isVisible() && !painted_) return;
    fill_->deleteLater();
    fill_ = nullptr;
    QMetaObject::invokeMethod(
        content, [this, content, blocks, samples] { fillSidePanel(*content, *blocks, *samples); },
        Qt::QueuedConnection);
  });
  fill_->start(0);
  return scroll;
}

void DesktopLayout::fillSidePanel(QWidget& content, QVBoxLayout& blocks, PenSampleNotifier& samples) {
  penReadout_ = new PenReadout(samples);
  blocks.addWidget(padded(penReadout_, &content));
  blocks.addWidget(new QvDivider(Qt::Horizontal));
  colors_ = new DesktopColors;
  blocks.addWidget(padded(colors_, &content));
  blocks.addWidget(new QvDivider(Qt::Horizontal));
  blocks.addWidget(
      new LayerPanel(QMargins(kBlockPadding, kBlockPadding, kBlockPadding, 12), false, std::nullopt, &content));
  blocks.addWidget(new QvDivider(Qt::Horizontal));
  blocks.addWidget(previewBlock(&content));
  blocks.addStretch(1);
}

int DesktopLayout::builds() const {
  int total = 0;
  for (const EditorBuilder* builder : findChildren<EditorBuilder*>()) total += builder->builds();
  return total;
}

void DesktopLayout::paintEvent(QPaintEvent*) {
  painted_ = true;
  if (fill_ && !fill_->isActive()) fill_->start(0);
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
}

}  // namespace quorvel
