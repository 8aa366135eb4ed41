/*
 * Shows the tool options by copying state outward: sync reads the controller and the settings and
 * writes the result into the widgets, which decide nothing themselves. Taps go the other way,
 * changing the controller or the settings, and the strip catches up when these report the change.
 * The constructor builds the widgets blank and joins the scope last; that step stores the
 * controller and the view and fills everything in. Canvas view changes take a shorter path through
 * syncZoom, which writes only the readout.
 */
#include "app/src/editor/panels/desktop/desktop_options.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include "app/src/async/exception_boundary.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/panels/desktop/desktop_row_menus.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// Must equal the length of sizes_ and sizeFaces_ in the header, as the loops index both arrays up
// to this count.
constexpr int kSizes = 3;
constexpr int kCellWidth = 44;
constexpr int kGroupHeight = 32;
constexpr int kGroupInset = 3;
constexpr double kGroupRadius = 8;
constexpr double kCellRadius = 6;
constexpr int kChipHeight = 32;

// The bordered box behind the three size cells; the cells' hit boxes reach above and below it.
class SizeGroup final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres a box 32 high in the taller widget, moved in by half a pixel for a sharp outline: at
    // a height of 44 it runs from 6 + 0.5 = 6.5 to 37.5, leaving about six pixels of hit area
    // above and below.
    const QRectF box(0.5, (height() - kGroupHeight) / 2.0 + 0.5, width() - 1, kGroupHeight - 1);
    QvPainting::roundedBox(painter, box, kGroupRadius, QColor(QvColors::inset), QColor(QvColors::border));
  }
};

// Wide enough for every tool's name whole ("CHỌN CHỮ NHẬT" does not fit in 106), never narrower than 106.
int toolBoxWidth() {
  double widest = DesktopOptions::kToolBoxWidth;
  for (EditorTool tool : kEditorTools) {
    // Measured in capitals, which are usually wider than the small letters of the label itself.
    const QString shown = EditorTools::label(tool).toUpper();
    widest = std::max(widest, QvText::measure(shown, QvType::sectionLabel(), std::numeric_limits<double>::infinity(),
                                              QvTextOptions::oneLine())
                                  .width());
  }
  // Rounded up, since dropping the fraction could make the box slightly too narrow: 112.3 has to
  // become 113.
  return static_cast<int>(std::ceil(widest));
}

}  // namespace

// One size cell: "2px", filled while selected, muted while the pen's pressure chooses the size.
class DesktopOptions::SizeFace final : public QWidget {
 public:
  SizeFace(QvTapArea* area, int size) : area_(area), size_(size) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The face is 44 by 32 - 2 * 3 = 26 pixels, which leaves the inset free above and below it
    // inside the bordered box.
    setFixedSize(kCellWidth, kGroupHeight - 2 * kGroupInset);
  }

  QSize sizeHint() const override { return size(); }

  // sync calls this for every cell each time it runs, so unchanged cells return early and are not
  // repainted.
  void setState(bool selected, bool muted) {
    if (selected == selected_ && muted == muted_) return;
    selected_ = selected;
    muted_ = muted;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The selected fill wins over the hover and pressed colours, so a selected cell looks the same
    // under the pointer.
    const QColor fill = selected_ ? QColor(QvColors::border) : qvStateColor(Qt::transparent, area_->interaction());
    QvPainting::roundedBox(painter, rect(), kCellRadius, fill);
    // Muted is tested first and would win over selected. sync never sets both, because a cell is
    // selected only while pressure sizing is off.
    const QColor text(muted_ ? QvColors::textMuted : selected_ ? QvColors::textStrong : QvColors::text);
    QvText::draw(painter, rect(), QString::number(size_) + QStringLiteral("px"), QvType::mono12(), text,
                 QvTextOptions::oneLine(Qt::AlignCenter));
  }

 private:
  QvTapArea* area_;
  int size_;
  bool selected_ = false;
  bool muted_ = false;
};

DesktopOptions::DesktopOptions(const EditorActions& actions, SettingsNotifier& settings, TargetPlatform platform,
                               QWidget* parent)
    : QWidget(parent), settings_(&settings) {
  setObjectName(QStringLiteral("desktop-options"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 0, 12, 0);
  row->setSpacing(12);

  // The group that scrolls when the strip is too narrow for everything.
  auto* group = new QWidget;
  auto* groupRow = new QHBoxLayout(group);
  groupRow->setContentsMargins(0, 0, 0, 0);
  groupRow->setSpacing(10);

  tool_ = new QvSectionLabel(QString());
  tool_->setObjectName(QStringLiteral("desktop-tool"));
  tool_->setFixedWidth(toolBoxWidth());
  groupRow->addWidget(tool_, 0, Qt::AlignVCenter);

  auto* sizes = new SizeGroup;
  sizes->setObjectName(QStringLiteral("brush-sizes"));
  // Three cells of 44 and two insets of 3 make 138 pixels. The height of 44 is that of the hit
  // areas, not of the visible box.
  sizes->setFixedSize(kSizes * kCellWidth + 2 * kGroupInset, 44);
  for (int i = 0; i < kSizes; ++i) {
    const int size = i + 1;
    auto* area = new QvTapArea(sizes);
    area->setObjectName(QStringLiteral("size-") + QString::number(size));
    area->setSemanticLabel(sizeLabel(size));
    area->setMinSize({44, 44});
    area->setBorderRadius(kCellRadius);
    auto* face = new SizeFace(area, size);
    area->setContent(face);
    // Cells are placed by hand, with no layout: they start at x = 3, 47 and 91, and the last ends
    // at 135, one inset short of the group's right edge.
    area->setGeometry(kGroupInset + i * kCellWidth, 0, kCellWidth, 44);
    connect(area, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    area->setOnTap([this, size] { chooseSize(size); });
    sizes_[static_cast<std::size_t>(i)] = area;
    sizeFaces_[static_cast<std::size_t>(i)] = face;
  }
  groupRow->addWidget(sizes, 0, Qt::AlignVCenter);

  // Starts switched off and gets its real state from sync. A tap reads the setting at that moment
  // and asks for the opposite; it does not flip the chip itself.
  pressure_ = new ToggleChip(QStringLiteral("Lực nhấn → cỡ bút"), false, [this] { setPress(!pressureSize()); }, nullptr,
                             kChipHeight);
  pressure_->setObjectName(QStringLiteral("pressure-size"));
  groupRow->addWidget(pressure_, 0, Qt::AlignVCenter);
  mirror_ = new ToggleChip(
      QStringLiteral("Đối xứng X"), false,
      [this] {
        if (controller_) controller_->toggle(EditorFlag::symmetryX);
      },
      nullptr, kChipHeight);
  mirror_->setObjectName(QStringLiteral("mirror-x"));
  groupRow->addWidget(mirror_, 0, Qt::AlignVCenter);
  groupRow->addStretch(1);

  scroll_ = quietScroll(group, Qt::Horizontal);
  scroll_->setObjectName(QStringLiteral("desktop-options-scroll"));
  scroll_->setFixedHeight(kHeight);
  // The stretch hands all spare width to the scrolling group, which keeps the readout and the
  // buttons at the right edge.
  row->addWidget(scroll_, 1);

  zoom_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  zoom_->setObjectName(QStringLiteral("zoom-readout"));
  row->addWidget(zoom_, 0, Qt::AlignVCenter);

  auto* allTools = new QvButton(allToolsLabel(platform), QvButtonVariant::secondary, QvButtonSize::small);
  allTools->setObjectName(QStringLiteral("all-tools"));
  // The dispatcher opens the sheet in this layout's place (a 440 px drawer) and never stacks a second one.
  allTools->setOnPressed(scopeAction(allTools, [](EditorScope& scope) { scope.run(EditorCommand::allTools); }));
  row->addWidget(allTools, 0, Qt::AlignVCenter);

  auto* exportButton = new QvButton(QStringLiteral("Xuất…"), QvButtonVariant::primary, QvButtonSize::small);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  // Holds its own copy of the go function, as the actions reference is only sure to be valid
  // during construction. An empty function makes the button do nothing.
  exportButton->setOnPressed([go = actions.go] {
    if (go) go(Locations::of(ScreenIds::kExport));
  });
  row->addWidget(exportButton, 0, Qt::AlignVCenter);

  // A settings change that arrives before a controller is known does no harm, because sync then
  // returns at once.
  connect(settings_, &NotifierBase::changed, this, [this] { sync(); });
  // Joined after all widgets exist, because sync writes to them. Inside, controller_ and view_ are
  // set before sync runs, since syncZoom skips the readout if either is missing.
  followScope(this, [this](EditorController& controller) {
    controller_ = &controller;
    view_ = &EditorScope::of(this).view();
    zoomLink_.follow(view_.data(), &CanvasView::changed, this, [this] { syncZoom(); });
    sync();
  });
}

// The percentage is rounded, not cut: a zoom of 0.125 is 12.5 percent and reads 13%.
QString DesktopOptions::zoomText(double zoom, int width, int height) {
  return QStringLiteral("zoom ") + QString::number(std::lround(zoom * 100)) + QStringLiteral("% · ") +
         QString::number(width) + QStringLiteral(" × ") + QString::number(height);
}

QString DesktopOptions::allToolsLabel(TargetPlatform platform) {
  return QStringLiteral("Bảng lệnh ") +
         DesktopRowMenus::captionOf(EditorCommand::allTools, keyNotationOf(platform));
}

QString DesktopOptions::sizeLabel(int size) { return QStringLiteral("Cỡ ") + QString::number(size) + QStringLiteral(" px"); }

bool DesktopOptions::pressureSize() const {
  // Settings not loaded yet read as the defaults.
  const AppSettings* current = settings_ ? settings_->current() : nullptr;
  return current ? current->pressureSize() : AppSettings().pressureSize();
}

// Leaves the chip and the cells alone; they change when the settings report the new value and sync
// runs. Does nothing once the settings notifier is gone.
void DesktopOptions::setPress(bool on) {
  if (!settings_) return;
  EditorController* controller = controller_.data();
  settings_->applyChange({.pressureSize = on})
      .whenDone(guarded(controller, &EditorController::showNotice, [controller](const Future<void>& done) {
        if (done.hasError()) controller->showNotice(SettingsNotifier::saveFailureText(done.error()));
      }));
}

// The size is set before pressure sizing is turned off. Going from 1 to 3 with pressure on, no
// cell is selected until the setting changes, and then 3 is; the other order could briefly show 1
// as selected. With pressure already off, the settings are not written at all.
void DesktopOptions::chooseSize(int size) {
  if (!controller_) return;
  const bool wasPressure = pressureSize();
  controller_->setBrushSize(size);
  if (wasPressure) setPress(false);
}

void DesktopOptions::sync() {
  if (!controller_) return;
  const EditorController& controller = *controller_;
  tool_->setText(EditorTools::label(controller.tool()));
  // Read once and used for the cells and the chip alike, so they cannot disagree within one pass.
  const bool press = pressureSize();
  for (int i = 0; i < kSizes; ++i) {
    // Cell i stands for size i + 1, so a brush size of 2 selects index 1. A size outside 1 to 3
    // selects no cell.
    const bool selected = !press && controller.brushSize() == i + 1;
    sizes_[static_cast<std::size_t>(i)]->setSelected(selected);
    sizeFaces_[static_cast<std::size_t>(i)]->setState(selected, press);
  }
  pressure_->setOn(press);
  mirror_->setOn(controller.symmetryX());
  // The readout also shows the picture's width and height, which come from the controller's
  // document, so it has to be refreshed here and not only when the view changes.
  syncZoom();
}

void DesktopOptions::syncZoom() {
  // Both are guarded pointers that become null when their object is destroyed; the readout then
  // keeps its last text.
  if (!controller_ || !view_) return;
  const PixelDocument& document = controller_->document();
  zoom_->setText(zoomText(view_->deviceZoom(), document.width, document.height));
}

}  // namespace quorvel
