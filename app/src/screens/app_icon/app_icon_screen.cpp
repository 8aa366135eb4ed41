/*
 * Runs the icon generator screen from a single set of choices. The controls call setters, the
 * setters alter the choices, and rebuild() then pushes the result back into the source controls,
 * the size list, the preview and the export button. The icon is rendered again only when something
 * that affects its pixels has changed. The source controls exist once and move between two places
 * as the window becomes wide or narrow. Export works on copies of the choices and reports back
 * through the same rebuild.
 */
#include "app/src/screens/app_icon/app_icon_screen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/app_icon/app_icon_view.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

namespace {

constexpr double kPanelWidth = 400;
constexpr int kPanelPadding = 20;
constexpr int kSourceColumnWidth = 384;
constexpr int kHomeIconSize = 60;

QScrollArea* scrolled(QWidget* content) {
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setContent(content);
  return scroll;
}

// The workspace's source column: the panel colour with a line on its right edge.
class SourceColumn : public QWidget {
 public:
  // Of the 384 pixels, 1 goes to the line and 32 to the padding, which leaves 351 for the controls
  // before any scroll bar.
  SourceColumn() {
    setFixedWidth(kSourceColumnWidth);
    auto* layout = new QVBoxLayout(this);
    // The one-pixel right margin keeps the scroll area off the line that paintEvent draws there;
    // without it the child would cover the line.
    layout->setContentsMargins(0, 0, 1, 0);
    auto* pad = new QWidget;
    auto* padLayout = new QVBoxLayout(pad);
    padLayout->setContentsMargins(16, 16, 16, 16);
    // The stretch stays last and takes the spare height. The controls are later inserted at index
    // 0, above it, so they sit at the top.
    padLayout->addStretch(1);
    layout->addWidget(scrolled(pad));
  }
  // Finds the inner layout by walking the widgets made in the constructor: item 0 is the scroll
  // area, its widget is the pad, and the pad owns the layout. The casts are unchecked, so a change
  // to that structure has to be made here too.
  QVBoxLayout* padLayout() const {
    return static_cast<QVBoxLayout*>(static_cast<QScrollArea*>(layout()->itemAt(0)->widget())->widget()->layout());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(QvColors::divider));
  }
};

// The workspace on the page colour, under the preview's scroll.
class Workspace : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }
};

}  // namespace

// Compares just the choices that AppIconRules::spec() reads, plus the preview size. Fit, targets,
// safe zone and export count are left out because they do not alter the two rendered images, so
// ticking a size costs no render. A new choice that spec() uses must be added here, or the preview
// would keep showing the old image.
bool AppIconScreen::LookKey::operator==(const LookKey& other) const {
  const AppIconState& a = look;
  const AppIconState& b = other.look;
  return size == other.size && a.sprite == b.sprite && a.scale == b.scale && a.background == b.background &&
         a.primary == b.primary && a.secondary == b.secondary && a.outline == b.outline && a.mask == b.mask;
}

AppIconScreen::AppIconScreen(ProviderContainer& container, QWidget* parent) : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("app-icon-screen"));
  source_ = new AppIconSource;
  sizes_ = new AppIconSizes;
  preview_ = new AppIconPreview;

  auto* workspace = new Workspace;
  auto* row = new QHBoxLayout(workspace);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  sourceColumn_ = new SourceColumn;
  row->addWidget(sourceColumn_);
  row->addWidget(scrolled(preview_), 1);

  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->setSpacing(0);
  sideSource_ = new QWidget;
  auto* sideSourceLayout = new QVBoxLayout(sideSource_);
  sideSourceLayout->setContentsMargins(0, 0, 0, 24);
  sideLayout->addWidget(sideSource_);
  sideLayout->addWidget(sizes_);
  sideLayout->addStretch(1);

  exportButton_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::regular);
  exportButton_->setObjectName(QStringLiteral("icon-export"));
  ToolScaffold::Parts parts;
  parts.workspace = workspace;
  parts.panel = side;
  parts.actions = {exportButton_};
  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Dự án");
  frame.backKey = ScreenIds::navKey(ScreenIds::kGallery);
  frame.onBack = guarded(this, &AppIconScreen::toast, [this] {
    container_.read(routerProvider)->go(Locations::of(ScreenIds::kGallery));
  });
  frame.title = QStringLiteral("Icon ứng dụng");
  frame.subtitle = QStringLiteral("nguồn 32 × 32 px · Android adaptive & iOS");
  frame.panelWidth = kPanelWidth;
  frame.panelPadding = QMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  scaffold_ = new ToolScaffold(parts, std::move(frame));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);
  // The first fill, done before the screen is in its window; it also gives source_ its first place
  // in a layout. showEvent repeats it once the real window size can be read.
  runGuarded(this, &AppIconScreen::toast, [this] { rebuild(); });
}

void AppIconScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's metrics source exists once the screen is in its window.
  if (!watching_) {
    // Set once so that hiding and showing the screen again does not add a second connection, which
    // would rebuild twice for each change.
    watching_ = true;
    connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this,
            guarded(this, &AppIconScreen::toast, [this] { rebuild(); }));
  }
  // Runs on each show, not only the first, so the layout is brought up to date with the window.
  runGuarded(this, &AppIconScreen::toast, [this] { rebuild(); });
}

// The common path of the setters whose choice makes the last export out of date. Clearing the
// count turns the button back: after an export of 3 sizes it reads "Đã tạo 3 tệp", and picking
// another mask makes it "Xuất 3 kích thước" again.
template <class Change>
void AppIconScreen::change(Change apply) {
  apply(state_);
  state_.exportedCount.reset();
  rebuild();
}

void AppIconScreen::setSprite(IconSprite sprite) { change([sprite](AppIconState& s) { s.sprite = sprite; }); }
void AppIconScreen::setScale(int scale) { change([scale](AppIconState& s) { s.scale = scale; }); }
void AppIconScreen::setBackground(IconBackground background) {
  change([background](AppIconState& s) { s.background = background; });
}
void AppIconScreen::setPrimary(char letter) { change([letter](AppIconState& s) { s.primary = letter; }); }
void AppIconScreen::setSecondary(char letter) { change([letter](AppIconState& s) { s.secondary = letter; }); }
void AppIconScreen::setOutline(bool on) { change([on](AppIconState& s) { s.outline = on; }); }
void AppIconScreen::setMask(IconMask mask) { change([mask](AppIconState& s) { s.mask = mask; }); }
void AppIconScreen::setFit(IconFit fit) { change([fit](AppIconState& s) { s.fit = fit; }); }
void AppIconScreen::toggleTarget(int size) {
  change([size](AppIconState& s) {
    // erase returns how many elements it removed. If 48 was chosen it returns 1 and 48 stays out;
    // if not, it returns 0 and 48 is inserted.
    if (!s.targets.erase(size)) s.targets.insert(size);
  });
}

// The safe zone only draws guides over the preview: the last export's count stays.
void AppIconScreen::setSafeZone(bool on) {
  state_.safeZone = on;
  rebuild();
}

void AppIconScreen::exportIcons() {
  const std::vector<IconTarget> targets = AppIconRules::chosenTargets(state_);
  // The button has no action when nothing is chosen, but a direct call could still get here, and
  // there would be nothing to put in the zip.
  if (targets.empty()) return;
  const QString name = AppIconRules::zipName(state_.sprite);
  const int count = static_cast<int>(targets.size());
  // The job shares exportBusy_ with rebuild(), which takes the action off the button while the
  // flag is set.
  ExportJob<> job{
      .busy = &exportBusy_,
      .refresh = [this] { rebuild(); },
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this, targets, name] {
            // The returned function holds copies of the spec, targets, fit and name and does not
            // capture the screen, so choices changed after this point do not reach the files being
            // made.
            return [spec = AppIconRules::spec(state_), targets, fit = state_.fit, name] {
              return ExportBuild<>{{{name, AppIcon::exportZip(spec, targets, fit)}}};
            };
          },
      .done =
          [this, count](const ExportSaved<>& saved) {
            // Written directly, since change() would clear the count again. It is the number of
            // sizes, not of saved files: the export makes a single zip.
            state_.exportedCount = count;
            rebuild();
            toast(AppIconRules::exportedToast(count, saved.paths.front()));
          },
  };
  runExport(this, container_, std::move(job));
}

void AppIconScreen::arrange() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  // Both conditions are needed: a window that is wide enough but has a vertical hinge still gets
  // the narrow arrangement.
  const bool wide = info.size().width() >= kWideMinWidth && !info.hasVerticalHinge();
  // arranged_ marks the first run. Without it, a first result equal to the starting value of wide_
  // would return here and leave source_ in no layout.
  if (arranged_ && wide == wide_) return;
  arranged_ = true;
  wide_ = wide;
  // The one source column moves between the workspace (wide) and the top of the side panel.
  if (wide) static_cast<SourceColumn*>(sourceColumn_)->padLayout()->insertWidget(0, source_);
  else sideSource_->layout()->addWidget(source_);
  // The holder without the controls is hidden so that its fixed width or bottom margin takes up no
  // room.
  sourceColumn_->setVisible(wide);
  sideSource_->setVisible(!wide);
}

// Safe to repeat at any time, as it derives everything from state_ and the window. arrange() has
// to come first because it sets wide_, which picks the preview size below.
void AppIconScreen::rebuild() {
  arrange();
  AppIconSource::State source;
  source.choices = state_;
  source.onSprite = guarded(this, &AppIconScreen::toast, [this](IconSprite s) { setSprite(s); });
  source.onScale = guarded(this, &AppIconScreen::toast, [this](int s) { setScale(s); });
  source.onBackground = guarded(this, &AppIconScreen::toast, [this](IconBackground b) { setBackground(b); });
  source.onPrimary = guarded(this, &AppIconScreen::toast, [this](char c) { setPrimary(c); });
  source.onSecondary = guarded(this, &AppIconScreen::toast, [this](char c) { setSecondary(c); });
  source.onOutline = guarded(this, &AppIconScreen::toast, [this](bool on) { setOutline(on); });
  source.onSafeZone = guarded(this, &AppIconScreen::toast, [this](bool on) { setSafeZone(on); });
  source_->setState(std::move(source));

  AppIconSizes::State sizes;
  sizes.fit = state_.fit;
  sizes.targets = state_.targets;
  sizes.onFit = guarded(this, &AppIconScreen::toast, [this](IconFit f) { setFit(f); });
  sizes.onTarget = guarded(this, &AppIconScreen::toast, [this](int size) { toggleTarget(size); });
  sizes_->setState(std::move(sizes));

  const int size = wide_ ? kWidePreview : kNarrowPreview;
  const LookKey key{state_, size};
  if (rendered_ != key) {
    const AppIconSpec spec = AppIconRules::spec(state_);
    big_ = AppIcon::render(spec, size);
    // 60 is not a multiple of 32. Integer fit would give a 32 pixel icon with 14 pixels of margin
    // on each side; fill scales it by 1.875 to reach the edges.
    home_ = AppIcon::render(spec, kHomeIconSize, IconFit::fill);
    // Stored only after both renders, so if one of them throws, the next rebuild tries again
    // instead of taking the old images for current ones.
    rendered_ = key;
    ++renders_;
  }
  AppIconPreview::State preview;
  preview.size = size;
  preview.mask = state_.mask;
  preview.spriteLabel = AppIconRules::labelOf(state_.sprite);
  preview.safeZone = state_.safeZone;
  preview.big = big_;
  preview.home = home_;
  preview.onMask = guarded(this, &AppIconScreen::toast, [this](IconMask m) { setMask(m); });
  preview_->setState(std::move(preview));

  exportButton_->setLabel(AppIconRules::exportLabel(state_));
  // An empty function leaves the button without an action, both when no size is chosen and while
  // an export is running.
  exportButton_->setOnPressed(state_.targets.empty() || exportBusy_
                                  ? std::function<void()>()
                                  : guarded(this, &AppIconScreen::toast, [this] { exportIcons(); }));
}

void AppIconScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
