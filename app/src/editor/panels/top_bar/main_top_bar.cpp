/*
 * Assembles a fixed row from left to right in the constructor and afterwards changes only its
 * texts and status. The buttons that open other screens share one handler maker, go, which turns a
 * screen id into a path for the callback from the actions; home has a callback of its own. A
 * function registered with followScope reads the controller and pushes the file name, the summary
 * and the save status into the widgets.
 */
#include "app/src/editor/panels/top_bar/main_top_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/editor/panels/top_bar/save_status_row.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"

namespace quorvel {

namespace {

// The id is a reference, so an entry must not outlive the string it names; the table built from
// this type lives only inside the constructor. Labels are UTF-8 and are decoded with fromUtf8.
struct RouteButton {
  const char* label;
  const QString& screenId;
};

}  // namespace

MainTopBar::MainTopBar(const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("main-top-bar"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  // The bottom margin of 1 leaves the last pixel row to the line drawn in paintEvent. Layout
  // spacing is zero, so each gap between controls is an explicit addSpacing.
  row->setContentsMargins(10, 0, 16, 1);
  row->setSpacing(0);

  auto* home = new QvButton(QStringLiteral("Dự án"), QvButtonVariant::ghost, QvButtonSize::small, this);
  home->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  home->setIcon(QvIcons::chevronLeft());
  home->setOnPressed(actions.onHome);
  row->addWidget(home);
  row->addSpacing(8);
  auto* divider = new QvDivider(Qt::Vertical, this);
  divider->setFixedHeight(32);
  row->addWidget(divider, 0, Qt::AlignVCenter);
  row->addSpacing(16);

  auto* names = new QWidget(this);
  auto* nameColumn = new QVBoxLayout(names);
  nameColumn->setContentsMargins(0, 0, 0, 0);
  nameColumn->setSpacing(2);
  nameColumn->addStretch();
  file_ = new QvElidedLine(QString(), fileNameStyle(), names);
  file_->setObjectName(QStringLiteral("file-name"));
  meta_ = new QvElidedLine(QString(), metaStyle(), names);
  meta_->setObjectName(QStringLiteral("file-meta"));
  nameColumn->addWidget(file_);
  nameColumn->addWidget(meta_);
  nameColumn->addStretch();
  // The only stretched item, so the save status and all that follows it sit against the right
  // edge.
  row->addWidget(names, 1);

  status_ = new SaveStatusRow(this);
  row->addWidget(status_);
  row->addSpacing(14);

  // The returned handler runs after this constructor has ended, so it carries copies of the
  // callback and of the path, which is worked out here once; an empty callback makes the press do
  // nothing.
  const auto go = [go = actions.go](const QString& screenId) {
    return [go, path = Locations::of(screenId)] {
      if (go) go(path);
    };
  };
  // The tool screens one tap away from the editor, in the bar's order.
  const RouteButton toolRoutes[] = {
      {"Chọn & biến đổi", ScreenIds::kSelect},
      {"Hitbox", ScreenIds::kHitbox},
      {"Chuyển động", ScreenIds::kAnimate},
      {"Chạy thử", ScreenIds::kGamePreview},
  };
  // Puts 10 between neighbours only: four buttons get three gaps and none before the first.
  bool first = true;
  for (const RouteButton& route : toolRoutes) {
    if (!first) row->addSpacing(10);
    first = false;
    auto* button = new QvButton(QString::fromUtf8(route.label), QvButtonVariant::secondary, QvButtonSize::small, this);
    button->setObjectName(ScreenIds::navKey(route.screenId));
    button->setOnPressed(go(route.screenId));
    row->addWidget(button);
  }
  row->addSpacing(6);
  // Capturing by reference is enough because this helper is called only within the constructor;
  // the handler it installs comes from go, which copies what it needs.
  const auto iconButton = [&](const QvIconDataPtr& icon, const QString& tooltip, const QString& screenId) {
    auto* button = new QvIconButton(icon, tooltip, this);
    button->setObjectName(ScreenIds::navKey(screenId));
    button->setBodySize(44);
    button->setIconSize(22);
    button->setOnPressed(go(screenId));
    row->addWidget(button);
  };
  iconButton(QvIcons::keyboard(), QStringLiteral("Phím tắt"), ScreenIds::kShortcuts);
  iconButton(QvIcons::sliders(), QStringLiteral("Cài đặt bút"), ScreenIds::kPencil);
  row->addSpacing(10);
  auto* exportButton = new QvButton(QStringLiteral("Xuất sprite"), QvButtonVariant::primary, QvButtonSize::regular, this);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  exportButton->setIcon(QvIcons::exportIcon());
  exportButton->setOnPressed(go(ScreenIds::kExport));
  row->addWidget(exportButton);

  // The names and the status follow every change of the controller, in place.
  builder_ = followScope(this, [this](EditorController& controller) {
    file_->setText(documentFileName(controller));
    meta_->setText(documentMeta(controller));
    // setStatus returns early for a status already shown, so repeating it at each call costs
    // little.
    status_->setStatus(controller.saveStatus());
  });
}

void MainTopBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
  painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
}

}  // namespace quorvel
