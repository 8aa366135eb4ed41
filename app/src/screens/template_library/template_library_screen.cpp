/*
 * Holds the state of the library page (tab, query, size, style, fetched lists, saved set) and
 * turns it into what the view shows. The view's callbacks lead to the setters here; a setter
 * changes its field and calls sync(), which hands the view a fresh State, and for query, size and
 * style it then asks the repository for palettes again. At start sync() runs first, so that the
 * view has its handlers, then loadAll() fetches the lists and goes on to loadPalettes(). Answers
 * arrive through futures and end in sync() too.
 */
#include "app/src/screens/template_library/template_library_screen.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/samples/parts_template.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/library/library_art.h"
#include "app/src/screens/library/library_destinations.h"
#include "app/src/screens/library/library_shell.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"
#include "design/src/widgets/qv_dot.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The ids given here come back through setOnSelect, where LibraryShell::go() acts on them.
QvScaffoldConfig libraryConfig() {
  QvScaffoldConfig config;
  config.items = {
      {ScreenIds::kGallery, u"Dự án"_s, QvIcons::projects()},
      {ScreenIds::kLibrary, u"Thư viện mẫu"_s, QvIcons::library()},
      {ScreenIds::kPalette, u"Bảng màu của tôi"_s, QvIcons::palette()},
  };
  config.extraItems = {{LibraryDestinations::kTrashId, u"Đã xoá"_s, QvIcons::trash()}};
  return config;
}

// The saved card at the sidebar's foot: a bordered box with "Đã lưu" and the count.
class SavedCard : public QWidget {
 public:
  // Hands the count label back through the reference so that the screen can set its text later; it
  // starts empty and sync() fills it. The card owns the label, so the pointer is good only as long
  // as the card lives.
  explicit SavedCard(QvElidedLine*& count) {
    setObjectName(u"library-saved"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(new QvElidedLine(u"Đã lưu"_s, QvType::caption().withWeight(600).withColor(QvColors::textStrong)));
    count = new QvElidedLine(QString(), QvType::mono12().withColor(QvColors::textMuted));
    column->addWidget(count);
  }

 protected:
  void paintEvent(QPaintEvent*) override;
};

void SavedCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QvPainting::roundedBox(painter, rect(), 10, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
}

}  // namespace

TemplateLibraryScreen::TemplateLibraryScreen(ProviderContainer& container, const QMap<QString, QString>& query,
                                             QWidget* parent)
    : QWidget(parent),
      container_(container),
      router_(container.read(routerProvider)),
      repository_(container.read(communityRepositoryProvider)) {
  // An absent or unknown tab name leaves tab_ at its default, palettes. This comes before sync()
  // below, which passes tab_ to the view.
  if (const auto tab = query.find(u"tab"_s); tab != query.end()) {
    if (const std::optional<LibraryTab> named = kLibraryTabTable.fromName(tab->toStdString())) tab_ = *named;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scaffold_ = new QvAdaptiveScaffold(libraryConfig(), ScreenIds::kLibrary, this);
  layout->addWidget(scaffold_);
  Router* router = router_.get();  // the router outlives every page
  scaffold_->setOnSelect(guarded(this, &TemplateLibraryScreen::toast, [router](const QString& id) { LibraryShell::go(*router, id); }));
  // sync() writes to savedCount_, railDot_ and view_, so the three must exist before its first
  // call; savedCount_ is set inside this constructor call.
  savedCard_ = new SavedCard(savedCount_);
  scaffold_->setSidebarFooter(savedCard_);
  railDot_ = new QvDot(QColor::fromRgba(QvColors::success));
  scaffold_->setRailFooter(railDot_);
  view_ = new TemplateLibraryView;
  scaffold_->setBody(view_);
  connect(scaffold_, &QvAdaptiveScaffold::bodyInfoChanged, view_, &TemplateLibraryView::setBodyInfo);
  // The signal reports later changes; the layout in force now has to be passed by hand.
  view_->setBodyInfo(scaffold_->bodyInfo());
  // Gives the view its callbacks before any answer is in. loadAll() may finish within its own
  // call, in which case sync() just runs again.
  sync();
  loadAll();
}

TemplateLibraryScreen::~TemplateLibraryScreen() = default;

QString TemplateLibraryScreen::savedCardText() const { return savedCount_->text(); }
QString TemplateLibraryScreen::railTooltip() const { return railDot_->toolTip(); }

// The featured collection belongs to the unfiltered page: size, style and query must be at their
// defaults. The query is stored trimmed, so typing only spaces keeps the collection, while "retro"
// hides it.
bool TemplateLibraryScreen::showFeatured() const {
  return size_ == PaletteSizeFilter::all && style_ == TemplateLibraryView::kStyles.front() && query_.isEmpty();
}

void TemplateLibraryScreen::loadAll() {
  // All six are asked at once; the lists change together once every answer is in, at once when they are
  // all at hand, so that the page's first paint shows them. A failure leaves them empty and the palettes
  // on their placeholders.
  CommunityRepository& repo = *repository_;
  auto featured = futureFrom([&] { return repo.featuredPalettes(); });
  auto canvas = futureFrom([&] { return repo.canvasTemplates(); });
  auto brushes = futureFrom([&] { return repo.brushPatterns(); });
  auto anims = futureFrom([&] { return repo.animTemplates(); });
  auto tilesets = futureFrom([&] { return repo.tilesetTemplates(); });
  auto saved = futureFrom([&] { return repo.saved(); });
  whenAllDoneOrNow(guarded(this, &TemplateLibraryScreen::toast,
                           [this, featured, canvas, brushes, anims, tilesets, saved] {
                             // One failed answer discards the other five, so result() is read
                             // below only from futures without an error.
                             if (featured.hasError() || canvas.hasError() || brushes.hasError() || anims.hasError() ||
                                 tilesets.hasError() || saved.hasError()) {
                               return;
                             }
                             featured_ = featured.result();
                             canvas_ = canvas.result();
                             brushes_ = brushes.result();
                             anims_ = anims.result();
                             tilesets_ = tilesets.result();
                             saved_ = saved.result();
                             // Shows the lists and the saved count first; the palettes follow with
                             // their own answer. A filter changed while the lists were loading
                             // still counts, since loadPalettes() reads the current fields.
                             sync();
                             loadPalettes();
                           }),
                   featured, canvas, brushes, anims, tilesets, saved);
}

void TemplateLibraryScreen::loadPalettes() {
  // Each request keeps its own number while loads_ moves on. Two quick edits may take 4 and 5: if
  // 4 answers last, it finds loads_ at 5 and leaves palettes_ alone.
  const int load = ++loads_;
  // At once when the answer is at hand: the filters' handlers already rebuild the view within their call.
  whenDoneOrNow<std::vector<LibraryPalette>>(
      futureFrom([&] { return repository_->libraryPalettes(query_, size_, style_); }),
      guarded(this, &TemplateLibraryScreen::toast, [this, load](const Future<std::vector<LibraryPalette>>& done) {
        // An answer to an older request is dropped, never merged.
        if (load != loads_ || done.hasError()) return;
        // Set but empty means that nothing matched, which the view says in words; unset means
        // still loading. After a failed load the previous value stays.
        palettes_ = done.result();
        sync();
      }));
}

// Substring test without regard to case, for the lists filtered here and not by the repository:
// "RUN" finds "Run cycle", as both are lowered first. An empty query matches everything.
bool TemplateLibraryScreen::matches(const QString& text) const {
  return query_.isEmpty() || text.toLower().contains(query_.toLower());
}

// sync() comes first so that the lists filtered here follow the query at once; the old palettes
// stay on show until loadPalettes() brings the new ones.
void TemplateLibraryScreen::setQuery(const QString& text) {
  query_ = text.trimmed();
  sync();
  loadPalettes();
}

void TemplateLibraryScreen::setSize(PaletteSizeFilter size) {
  size_ = size;
  sync();
  loadPalettes();
}

void TemplateLibraryScreen::setStyle(const QString& style) {
  style_ = style;
  sync();
  loadPalettes();
}

// No palette request is needed: the tab is not part of it, and the lists of the other tabs are
// already held.
void TemplateLibraryScreen::setTab(LibraryTab tab) {
  tab_ = tab;
  sync();
}

void TemplateLibraryScreen::openPalette(const QString& name) {
  go(LibraryArt::paletteDetailPath(*container_.read(paletteCatalogProvider), name));
}

// The answer is the whole saved set, which replaces saved_. Each loaded palette also carries a
// saved flag of its own, and the palette cards are built from that record, so the flags are worked
// out again from the new set; otherwise they would stay as they were until the next load.
void TemplateLibraryScreen::toggleSaved(const QString& name) {
  futureFrom([&] { return repository_->toggleSavedPalette(name); })
      .whenDone(guarded(this, &TemplateLibraryScreen::toast, [this](const Future<LibrarySaved>& done) {
        saved_ = done.result();
        if (palettes_) {
          for (LibraryPalette& palette : *palettes_) palette.saved = saved_.palettes.contains(palette.name);
        }
        sync();
      }));
}

// The label is the key of a saved brush. The view looks up the same label in saved.brushes to mark
// a pattern as added, so both places must use it.
void TemplateLibraryScreen::toggleBrush(BrushPattern pattern) {
  futureFrom([&] { return repository_->toggleBrush(BrushPatterns::label(pattern)); })
      .whenDone(guarded(this, &TemplateLibraryScreen::toast, [this](const Future<LibrarySaved>& done) {
        saved_ = done.result();
        sync();
      }));
}

void TemplateLibraryScreen::createPartsTemplate() {
  // busy_ is set before the work starts and cleared only in the completion handler, so a tap in
  // between ends here without a second project.
  if (busy_) return;
  busy_ = true;
  // The document is small and built here; the store writes it off the UI thread.
  createAndOpen(this, container_, [] {
    ProjectDraft draft;
    draft.document = PartsTemplate::document();
    NewProjectSpec& spec = draft.spec;
    spec.name = kPartsProjectName;
    spec.kind = ProjectKind::animation;
    spec.width = PartsTemplate::kSide;
    spec.height = PartsTemplate::kSide;
    // Read from the document just built, so draft.document must be assigned before this line.
    spec.palette = draft.document->palette;
    spec.indexed = false;
    return draft;
  }).whenDone(guarded(this, &TemplateLibraryScreen::toast, [this](const Future<ProjectSummary>& done) {
    // Cleared on success and failure alike, so that the card can be used again.
    busy_ = false;
    if (done.hasError()) toast(kCreateFailurePrefix + failureText(done.error()));
  }));
}

// Builds a complete State from the fields and hands it over. The text query is applied here to
// canvas templates, brushes, animations and tilesets; palettes_ passes as it is because the query,
// size and style went into its request, and featured_ because it shows only while no filter is
// set.
void TemplateLibraryScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TemplateLibraryScreen::toast, std::move(fn)); };
  TemplateLibraryView::State state;
  state.tab = tab_;
  state.size = size_;
  state.style = style_;
  state.showFeatured = showFeatured();
  state.palettes = palettes_;
  state.featured = featured_;
  for (const CanvasTemplate& canvas : canvas_) {
    if (matches(canvas.title)) state.canvas.push_back(canvas);
  }
  // The parts card has no record in canvas_; the view adds it itself. Tying it to a non-empty
  // canvas_ keeps it from appearing alone before the lists are in. It is matched by its own title,
  // so it can show when the query fits no other canvas template.
  state.showParts = !canvas_.empty() && matches(TemplateLibraryView::kPartsTitle);
  for (BrushPattern pattern : brushes_) {
    if (matches(BrushPatterns::label(pattern))) state.brushes.push_back(pattern);
  }
  for (AnimTemplate anim : anims_) {
    if (matches(AnimTemplates::label(anim))) state.anims.push_back(anim);
  }
  for (const TilesetTemplate& tileset : tilesets_) {
    if (matches(tileset.name)) state.tilesets.push_back(tileset);
  }
  state.saved = saved_;
  state.onQuery = act([this](const QString& text) { setQuery(text); });
  state.onTab = act([this](LibraryTab tab) { setTab(tab); });
  state.onSize = act([this](PaletteSizeFilter size) { setSize(size); });
  state.onStyle = act([this](const QString& style) { setStyle(style); });
  state.onOpenPalette = act([this](const QString& name) { openPalette(name); });
  state.onToggleSaved = act([this](const QString& name) { toggleSaved(name); });
  state.onToggleBrush = act([this](BrushPattern pattern) { toggleBrush(pattern); });
  state.onTemplateDetail = act([this] { go(Locations::of(ScreenIds::kTemplateDetail)); });
  state.onParts = act([this] { createPartsTemplate(); });
  state.onTileset = act([this] { go(Locations::of(ScreenIds::kTileset)); });
  state.onPublish = act([this] { go(Locations::of(ScreenIds::kPublish)); });
  view_->setState(std::move(state));

  // The count comes from the saved set, not from the filtered lists, so a query does not change
  // it. Card and tooltip are written together and stay in step.
  const int count = saved_.count();
  savedCount_->setText(QString::number(count) + u" mẫu · dùng ngoại tuyến"_s);
  railDot_->setToolTip(QString::number(count) + u" mẫu đã lưu"_s);
}

void TemplateLibraryScreen::go(const QString& location) {
  runGuarded(this, &TemplateLibraryScreen::toast, [&] { router_->go(location); });
}

void TemplateLibraryScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
