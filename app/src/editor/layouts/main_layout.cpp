#include "app/src/editor/layouts/main_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_dot.h"
#include "design/src/widgets/qv_elided_line.h"

namespace quorvel {

namespace {

// The status colours are fixed by meaning, not by the theme.
constexpr QRgb kSuccess = 0xFF98C379;
constexpr QRgb kDanger = 0xFFE06C75;

// A bar on the panel background with a divider line under it.
class TopBar final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QvColors::surface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
  }
};

}  // namespace

QColor MainLayout::saveDotColor(SaveStatus status) {
  switch (status) {
    case SaveStatus::demo:
    case SaveStatus::dirty:
      return QColor(QvColors::warning);
    case SaveStatus::saved:
      return QColor(kSuccess);
    case SaveStatus::saving:
      return QColor(QvColors::accent);
    case SaveStatus::error:
      return QColor(kDanger);
  }
  return QColor(QvColors::warning);
}

QString MainLayout::meta(const EditorController& controller) {
  const PixelDocument& document = controller.document();
  return QString::number(document.width) + QStringLiteral(" × ") + QString::number(document.height) +
         QStringLiteral(" · ") + QString::number(document.frameCount()) + QStringLiteral(" khung · ") +
         QString::fromStdString(document.palette->name());
}

MainLayout::MainLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-main"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* bar = new TopBar(this);
  bar->setFixedHeight(kTopBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 0, 16, 1);
  row->setSpacing(0);

  auto* home = new QvButton(QStringLiteral("Dự án"), QvButtonVariant::ghost, QvButtonSize::small, bar);
  home->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  home->setIcon(QvIcons::chevronLeft());
  home->setOnPressed(actions.onHome);
  row->addWidget(home);
  row->addSpacing(24);

  auto* names = new QWidget(bar);
  auto* nameColumn = new QVBoxLayout(names);
  nameColumn->setContentsMargins(0, 0, 0, 0);
  nameColumn->setSpacing(2);
  nameColumn->addStretch();
  auto* file = new QvElidedLine(QString(), QvType::mono15().withWeight(700).withColor(QColor(QvColors::textStrong)), names);
  file->setObjectName(QStringLiteral("file-name"));
  auto* summary = new QvElidedLine(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)), names);
  summary->setObjectName(QStringLiteral("file-meta"));
  nameColumn->addWidget(file);
  nameColumn->addWidget(summary);
  nameColumn->addStretch();
  row->addWidget(names, 1);

  auto* status = new QWidget(bar);
  status->setObjectName(QStringLiteral("save-status"));
  auto* statusRow = new QHBoxLayout(status);
  statusRow->setContentsMargins(0, 0, 0, 0);
  statusRow->setSpacing(8);
  auto* dot = new QvDot();
  auto* label = new QvElidedLine(QString(), QvType::caption().withColor(QColor(QvColors::textMuted)), status);
  statusRow->addWidget(dot, 0, Qt::AlignVCenter);
  statusRow->addWidget(label, 0, Qt::AlignVCenter);
  row->addWidget(status);

  // Rebuilt in place on every change of the controller.
  auto* builder = new EditorBuilder(
      [file, summary, dot, label, status](EditorBuilder&, EditorController& controller) {
        file->setText(controller.name() + QStringLiteral(".qvl"));
        summary->setText(meta(controller));
        const QString text = SaveStatuses::label(controller.saveStatus());
        dot->setColor(saveDotColor(controller.saveStatus()));
        label->setText(text);
        label->setMinimumWidth(QFontMetrics(QvType::caption().font()).horizontalAdvance(text) + 2);
        status->setAccessibleName(text);
      },
      bar);
  builder->hide();

  column->addWidget(bar);
  canvasArea_ = new FillBox(this);
  canvasArea_->setObjectName(QStringLiteral("canvas-area"));
  column->addWidget(canvasArea_, 1);
  if (stack) {
    stack->setParent(canvasArea_);
    stack->show();
  }
}

}  // namespace quorvel
