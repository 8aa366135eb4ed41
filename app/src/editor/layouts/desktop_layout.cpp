#include "app/src/editor/layouts/desktop_layout.h"

#include <algorithm>
#include <stdexcept>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/layouts/desktop_colors.h"
#include "app/src/editor/layouts/desktop_menu_row.h"
#include "app/src/editor/layouts/desktop_options.h"
#include "app/src/editor/layouts/desktop_status_bar.h"
#include "app/src/editor/layouts/pen_readout.h"
#include "app/src/editor/layouts/quiet_scroll.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kBlockPadding = 16;
constexpr int kHintMargin = 12;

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

QWidget* padded(QWidget* content) {
  auto* box = new QWidget;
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
  EditorScope& scope = EditorScope::of(parent);
  EditorController& controller = scope.controller();
  ProviderContainer& providers = *actions.providers;

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  menuRow_ = new DesktopMenuRow(scope, actions);
  column->addWidget(menuRow_);
  column->addWidget(new QvDivider(Qt::Horizontal));
  options_ = new DesktopOptions(scope, actions, providers.read(settingsProvider));
  column->addWidget(options_);
  column->addWidget(new QvDivider(Qt::Horizontal));

  auto* work = new QHBoxLayout;
  work->setContentsMargins(0, 0, 0, 0);
  work->setSpacing(0);
  auto* area = new CanvasArea;
  canvasArea_ = area;
  work->addWidget(canvasArea_, 1);
  work->addWidget(new QvDivider(Qt::Vertical));
  work->addWidget(buildSidePanel(controller, *actions.penSample));
  column->addLayout(work, 1);

  column->addWidget(new QvDivider(Qt::Horizontal));
  statusBar_ = new DesktopStatusBar(controller, providers.read(clockProvider));
  column->addWidget(statusBar_);

  area->place(stack);

  builder_ = new EditorBuilder(
      [this](EditorBuilder&, EditorController&) {
        menuRow_->sync();
        options_->sync();
        statusBar_->sync();
        colors_->sync();
      },
      this);
  builder_->hide();
}

QWidget* DesktopLayout::buildSidePanel(EditorController& controller, PenSampleNotifier& samples) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("desktop-side-panel"));
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(0);

  penReadout_ = new PenReadout(samples);
  blocks->addWidget(padded(penReadout_));
  blocks->addWidget(new QvDivider(Qt::Horizontal));
  colors_ = new DesktopColors(controller);
  blocks->addWidget(padded(colors_));
  blocks->addStretch(1);

  QScrollArea* scroll = quietScroll(content, Qt::Vertical);
  scroll->setObjectName(QStringLiteral("desktop-side-scroll"));
  scroll->setFixedWidth(kSidePanelWidth);
  return scroll;
}

int DesktopLayout::builds() const { return builder_ ? builder_->builds() : 0; }

void DesktopLayout::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
}

}  // namespace quorvel
