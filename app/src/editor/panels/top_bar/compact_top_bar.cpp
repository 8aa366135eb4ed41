/*
 * Builds one row of controls whose make-up the options settle in the constructor, after which only
 * two texts change. The buttons run callbacks copied from the actions and options, while the name
 * and the summary are written by a function registered with followScope. The phone form differs in
 * height, margins and button kinds, and skips the background.
 */
#include "app/src/editor/panels/top_bar/compact_top_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"

namespace quorvel {

namespace {

// The 44 body matches the 44 by 44 box of the undo button in the same row.
QvIconButton* iconButton(const QvIconDataPtr& icon, const QString& tooltip, QWidget* parent) {
  auto* button = new QvIconButton(icon, tooltip, parent);
  button->setBodySize(44);
  button->setIconSize(22);
  return button;
}

}  // namespace

CompactTopBar::CompactTopBar(const EditorActions& actions, Options options, std::function<void(QWidget*)> openAllTools,
                             QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("compact-top-bar"));
  // Read from options_, because the parameter has been moved from by now.
  const bool phone = options_.phone;
  setFixedHeight(phone ? kPhoneHeight : kHeight);
  auto* row = new QHBoxLayout(this);
  // The bottom margin of 1 keeps the controls off the line that paintEvent draws; the phone form
  // draws no line and needs no margin.
  row->setContentsMargins(phone ? 8 : 12, 0, phone ? 8 : 12, phone ? 0 : 1);
  row->setSpacing(0);

  auto* home = iconButton(QvIcons::chevronLeft(), QStringLiteral("Về thư viện"), this);
  home->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  home->setOnPressed(actions.onHome);
  row->addWidget(home);
  row->addSpacing(8);

  auto* names = new QWidget(this);
  auto* nameColumn = new QVBoxLayout(names);
  nameColumn->setContentsMargins(0, 0, 0, 0);
  nameColumn->setSpacing(2);
  // This stretch and its twin below the summary centre the two lines as a pair.
  nameColumn->addStretch();
  name_ = new QvElidedLine(QString(), fileNameStyle().withSize(14), names);
  name_->setObjectName(QStringLiteral("file-name"));
  meta_ = new QvElidedLine(QString(), metaStyle(), names);
  meta_->setObjectName(QStringLiteral("file-meta"));
  nameColumn->addWidget(name_);
  nameColumn->addWidget(meta_);
  nameColumn->addStretch();
  // The only stretched item in the row: the names take the spare width, which pushes the later
  // controls to the right edge.
  row->addWidget(names, 1);

  row->addWidget(new HistoryButton(false, QSizeF(44, 44), false, this));

  // Makes a press handler for a screen. The path is worked out now and stored by value with a copy
  // of the callback, so the handler needs neither actions nor screenId after the constructor
  // returns; with an empty callback a press does nothing.
  const auto go = [go = actions.go](const QString& screenId) {
    return [go, path = Locations::of(screenId)] {
      if (go) go(path);
    };
  };
  if (options_.pencilButton) {
    auto* pencil = iconButton(QvIcons::sliders(), QStringLiteral("Cài đặt bút"), this);
    pencil->setObjectName(ScreenIds::navKey(ScreenIds::kPencil));
    pencil->setOnPressed(go(ScreenIds::kPencil));
    row->addWidget(pencil);
  }
  // Without this option layers_ stays null, so a caller of layersButton() has to allow for that.
  if (options_.layersButton) {
    row->addSpacing(8);
    layers_ = new QvButton(QStringLiteral("Lớp & xem trước"), QvButtonVariant::secondary, QvButtonSize::small, this);
    layers_->setObjectName(QStringLiteral("layers-toggle"));
    layers_->setOnPressed(options_.onLayers);
    row->addWidget(layers_);
  }
  // Holds its own copy of the callback, as the parameter is gone by the time the button is
  // pressed.
  auto openSheet = [this, openAllTools] {
    if (openAllTools) openAllTools(this);
  };
  if (phone) {
    auto* allTools = iconButton(QvIcons::grid(), QStringLiteral("Tất cả công cụ"), this);
    allTools->setObjectName(QStringLiteral("all-tools"));
    allTools->setOnPressed(openSheet);
    row->addWidget(allTools);
  } else {
    row->addSpacing(8);
    auto* allTools = new QvButton(QStringLiteral("Tất cả công cụ"), QvButtonVariant::secondary, QvButtonSize::small, this);
    allTools->setObjectName(QStringLiteral("all-tools"));
    allTools->setOnPressed(openSheet);
    row->addWidget(allTools);
  }
  row->addSpacing(8);
  if (phone) {
    auto* exportButton = iconButton(QvIcons::exportIcon(), QStringLiteral("Xuất"), this);
    exportButton->setColor(QColor(QvColors::accent));
    exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
    exportButton->setOnPressed(go(ScreenIds::kExport));
    row->addWidget(exportButton);
  } else {
    auto* exportButton = new QvButton(QStringLiteral("Xuất"), QvButtonVariant::primary, QvButtonSize::small, this);
    exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
    exportButton->setOnPressed(go(ScreenIds::kExport));
    row->addWidget(exportButton);
  }

  // The bare name where the bar is short of room (the phone, and beside "Lớp & xem trước").
  const bool bareName = options_.layersButton || phone;
  // Registered once both text lines exist, because the callback writes to them. A document named
  // cat shows as cat when bareName is set and as cat.qvl otherwise.
  builder_ = followScope(this, [this, bareName](EditorController& controller) {
    name_->setText(bareName ? controller.name() : documentFileName(controller));
    meta_->setText(documentMeta(controller, true));
  });
}

void CompactTopBar::paintEvent(QPaintEvent*) {
  if (options_.phone) return;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
  painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
}

}  // namespace quorvel
