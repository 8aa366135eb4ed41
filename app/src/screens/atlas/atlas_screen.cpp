/*
 * Turns user actions into changes of one AtlasState and then pushes that whole state out to the
 * child views. The methods that change a setting alter state_, mostly through AtlasRules, and end
 * in rebuild(), which gives the views fresh State values together with callbacks that lead back
 * into these same methods. Changes that bear on the packing also advance layoutSerial_, which with
 * the page number decides whether the cached page image can still be shown. An export works on
 * copies of the state and comes back through rebuild() and toast().
 */
#include "app/src/screens/atlas/atlas_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/atlas/atlas_view.h"
#include "app/src/screens/kit_notice/toast.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

namespace {

constexpr double kPanelWidth = 320;
constexpr double kOptionsWidth = 340;

QString q(const std::string& text) { return QString::fromStdString(text); }

// Keyed by the names framesOf gives, because the preview looks colours up by the name of a placed
// frame. Switched-off sources are included, so the map stays complete whatever is toggled later.
// Should two sources yield the same frame name, the later one in the list sets the colour.
std::shared_ptr<const std::map<std::string, QColor>> colorsOfEveryFrame() {
  auto colors = std::make_shared<std::map<std::string, QColor>>();
  for (const AtlasSource& source : AtlasSamples::all()) {
    for (const AtlasFrame& frame : AtlasSamples::framesOf(source)) (*colors)[frame.name] = QColor::fromRgba(source.color);
  }
  return colors;
}

}  // namespace

AtlasScreen::AtlasScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), state_(AtlasRules::initial()), frameColors_(colorsOfEveryFrame()) {
  setObjectName(QStringLiteral("atlas-screen"));
  spriteList_ = new AtlasSpriteList;
  work_ = new AtlasWork;
  options_ = new AtlasOptionsPanel;
  exportButton_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::regular);
  exportButton_->setObjectName(QStringLiteral("atlas-export"));
  AssetToolLayout::Parts parts;
  parts.leftPanel = spriteList_;
  parts.work = work_;
  parts.rightPanel = options_;
  parts.actions = {exportButton_};
  frame_ = new AssetToolLayout(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame_);
  // Comes last because rebuild() writes to the list, work area, options panel, button and frame,
  // which must all exist by then.
  runGuarded(this, &AtlasScreen::toast, [this] { rebuild(); });
}

void AtlasScreen::toggleSprite(const std::string& id) {
  AtlasRules::toggleSprite(state_, id);
  // Makes the cached page image stale: the same page number may now show other sprites.
  ++layoutSerial_;
  rebuild();
}

// Leaves layoutSerial_ alone: the preview is rendered at scale 1 whatever scales are chosen, so
// the cached image stays right.
void AtlasScreen::toggleScale(int scale) {
  AtlasRules::toggleScale(state_, scale);
  rebuild();
}

void AtlasScreen::setOptions(const AtlasOptions& options) {
  AtlasRules::setOptions(state_, options);
  ++layoutSerial_;
  rebuild();
}

void AtlasScreen::setFormat(AtlasFormat format) {
  AtlasRules::setFormat(state_, format);
  rebuild();
}

void AtlasScreen::selectPage(int page) {
  AtlasRules::setPage(state_, page);
  rebuild();
}

void AtlasScreen::setOutlines(bool on) {
  state_.showOutlines = on;
  rebuild();
}

void AtlasScreen::back() { container_.read(routerProvider)->go(Locations::of(ScreenIds::kExport)); }

void AtlasScreen::exportAtlas() {
  // Repeats the condition under which rebuild() leaves the button without an action, since this
  // method is public and can be called directly.
  if (state_.layout.pages.empty()) return;
  const QString name = AtlasRules::zipName(state_.format);
  ExportJob<QStringList> job{
      .busy = &exportBusy_,
      .refresh = [this] { rebuild(); },
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this, name] {
            // The worker gets its own copy of the layout; the sample frames it points at never change.
            return [layout = state_.layout, format = state_.format, scales = state_.scales, name] {
              const std::vector<ZipEntry> entries = AtlasRules::exportEntries(layout, format, scales);
              QStringList names;
              // The names are collected on the worker beside the ZIP and travel back as the extra
              // result, so the UI thread need not work them out again.
              for (const ZipEntry& entry : entries) names << q(entry.name);
              return ExportBuild<QStringList>{{{name, AtlasRules::exportZip(entries)}}, names};
            };
          },
      .done =
          [this](const ExportSaved<QStringList>& saved) {
            // Stored before rebuild() so the views are built from the new names; the toast then
            // counts those names and shows the first saved path, so it needs at least one path.
            state_.exported = saved.extra;
            rebuild();
            toast(AtlasRules::exportedToast(static_cast<int>(saved.extra.size()), saved.paths.front()));
          },
  };
  runExport(this, container_, std::move(job));
}

void AtlasScreen::rebuild() {
  const AtlasLayout& layout = state_.layout;
  const auto rects = static_cast<long long>(layout.rects.size());

  AtlasSpriteList::State list;
  list.trailing = QString::number(rects) + QStringLiteral(" khung");
  for (const AtlasSource& source : AtlasSamples::all()) {
    list.rows.push_back({q(source.id),
                         {q(source.name), AtlasRules::caption(source, state_.options), QColor::fromRgba(source.color),
                          state_.enabled.contains(source.id)}});
  }
  list.onToggle = guarded(this, &AtlasScreen::toast, [this](const QString& id) { toggleSprite(id.toStdString()); });
  spriteList_->setState(std::move(list));

  AtlasWork::State work;
  for (std::size_t i = 0; i < layout.pages.size(); ++i) work.chips.push_back(AtlasRules::pageChip(layout.pages[i], static_cast<int>(i)));
  work.page = state_.page;
  work.note = AtlasRules::pageNote(state_);
  work.warning = AtlasRules::unplacedWarning(layout);
  if (!layout.pages.empty()) {
    // Relies on state_.page being an index into the pages whenever there are any; nothing here
    // clamps it.
    const AtlasPage& page = layout.pages[static_cast<std::size_t>(state_.page)];
    // For example, switching outlines on page 0 after three packings keeps the key {3, 0} and
    // reuses the image, while toggling a sprite makes it {4, 0} and renders again. pageImageOf_
    // starts empty, which equals no key, so the first page is rendered.
    const std::pair<std::uint64_t, int> key{layoutSerial_, state_.page};
    if (pageImageOf_ != key) {
      pageImage_ = page.render(1);
      pageImageOf_ = key;
    }
    // A null colour map is how the preview is told to draw no sprite outlines. With no pages at
    // all this line is skipped and the preview gets a default state.
    work.preview = {pageImage_, page.placements, state_.showOutlines ? frameColors_ : nullptr};
  }
  work.figures = AtlasRules::figures(state_);
  work.onPage = guarded(this, &AtlasScreen::toast, [this](int page) { selectPage(page); });
  work_->setState(std::move(work));

  AtlasOptionsPanel::State options;
  options.options = state_.options;
  options.format = state_.format;
  options.scales = state_.scales;
  options.showOutlines = state_.showOutlines;
  options.fileLines = AtlasRules::fileLines(state_);
  options.onOptions = guarded(this, &AtlasScreen::toast, [this](const AtlasOptions& o) { setOptions(o); });
  options.onFormat = guarded(this, &AtlasScreen::toast, [this](AtlasFormat f) { setFormat(f); });
  options.onScale = guarded(this, &AtlasScreen::toast, [this](int s) { toggleScale(s); });
  options.onOutlines = guarded(this, &AtlasScreen::toast, [this](bool on) { setOutlines(on); });
  options_->setState(std::move(options));

  exportButton_->setLabel(AtlasRules::exportLabel(state_));
  // An empty function takes the action off the button while there is nothing to export or an
  // export is running; the job's refresh calls rebuild() so this is evaluated again.
  exportButton_->setOnPressed(layout.pages.empty() || exportBusy_
                                  ? std::function<void()>()
                                  : guarded(this, &AtlasScreen::toast, [this] { exportAtlas(); }));

  AssetToolLayout::State frame;
  frame.backLabel = QStringLiteral("Xuất");
  frame.backKey = ScreenIds::navKey(ScreenIds::kExport);
  frame.onBack = guarded(this, &AtlasScreen::toast, [this] { back(); });
  frame.title = QStringLiteral("Đóng gói texture atlas");
  frame.subtitle = AtlasRules::subtitle(state_);
  frame.leftWidth = kPanelWidth;
  frame.rightWidth = kOptionsWidth;
  frame_->setState(std::move(frame));
}

void AtlasScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
