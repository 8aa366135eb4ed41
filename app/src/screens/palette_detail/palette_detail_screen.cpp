/*
 * Keeps the selection behind the palette page and turns it into view state. The catalogue entry,
 * colour index, preview background and busy flag live here, and a method that changes one of them
 * calls sync(), which rebuilds the whole state and hands it to the view. User actions come back
 * through the callbacks placed in that state. Saving, downloading and copying hold on to the
 * palette shown at the press, so opening another one meanwhile does not alter a job under way.
 */
#include "app/src/screens/palette_detail/palette_detail_screen.h"

#include <algorithm>
#include <cmath>

#include <QVBoxLayout>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/palette_detail/palette_detail_view.h"
#include "app/src/screens/palette_detail/palette_recolor.h"
#include "core/src/base/errors.h"
#include "core/src/color/color.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

QString nameOf(const Palette& palette) { return QString::fromStdString(palette.name()); }

QString extensionOf(PaletteFormat format) { return QString::fromUtf8(paletteFormatExtension(format)); }

// The palette's colour count, then its tags.
QStringList chipsOf(const CatalogPalette& entry) {
  return QStringList{QString::number(entry.palette->colors().size()) + QStringLiteral(" màu")} + entry.tags;
}

// index must lie within the palette, which shownIndex() ensures for any palette with colours. An
// empty palette has nothing to describe and gives no facts.
std::vector<PaletteColorsView::Fact> factsOf(const Palette& palette, int index) {
  if (palette.colors().empty()) return {};
  const Color color = palette.colors()[std::size_t(index)];
  const std::vector<int> order = ColorMath::luminanceOrder(palette);
  // luminanceOrder gives colour indexes, so the rank is the position of index in that list plus
  // one. With the order {2, 0, 1}, index 0 is found at position 1 and shows as 2 / 3.
  const int rank = int(std::find(order.begin(), order.end(), index) - order.begin()) + 1;
  // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFFB13E53 gives "177, 62,
  // 83".
  const QString rgb = QString::number((color >> 16) & 0xFF) + QStringLiteral(", ") + QString::number((color >> 8) & 0xFF) +
                      QStringLiteral(", ") + QString::number(color & 0xFF);
  return {{QStringLiteral("HEX"), QString::fromStdString(Rgba::toHex(color))},
          {QStringLiteral("RGB"), rgb},
          {QStringLiteral("Độ sáng"), QString::number(std::lround(ColorMath::luminance(color) * 100)) + QLatin1Char('%')},
          {QStringLiteral("Thứ tự sáng"), QString::number(rank) + QStringLiteral(" / ") + QString::number(order.size())}};
}

}  // namespace

PaletteDetailScreen::PaletteDetailScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent)
    : QWidget(parent),
      container_(container),
      catalog_(container.read(paletteCatalogProvider)),
      router_(container.read(routerProvider)) {
  // A missing id is looked up as an empty string, and a failed lookup falls back to the first
  // entry. item_ and view_ must both be set before the first sync(), which uses them.
  const std::optional<CatalogPalette> found = catalog_->byId(id.value_or(QString()));
  item_ = found ? *found : catalog_->all().front();
  view_ = new PaletteDetailView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  runGuarded(this, &PaletteDetailScreen::toast, [this] { sync(); });
}

PaletteDetailScreen::~PaletteDetailScreen() = default;

// The stored index may exceed the shown palette, as the initial 5 does for four colours, which
// gives 3 here. The inner max keeps the upper bound at 0 for an empty palette; std::clamp must not
// get an upper bound below the lower one.
int PaletteDetailScreen::shownIndex() const {
  return std::clamp(colorIndex_, 0, std::max(0, int(palette()->colors().size()) - 1));
}

// Asks the session at each call, so the label built in sync() names the drawing that was open at
// the last sync.
QString PaletteDetailScreen::sourceName() const {
  const EditorController* live = container_.read(editorSessionProvider)->controller();
  return live ? live->name() : kSampleSource;
}

void PaletteDetailScreen::pick(int index) {
  colorIndex_ = index;
  sync();
}

// Unlike pick(), this stores the clamped index: going from colour 5 to a palette of four leaves 3,
// and a larger palette opened next stays at 3. entry can belong to the list held by the onOpen
// callback, which sync() replaces, so it is read only before that call.
void PaletteDetailScreen::open(const CatalogPalette& entry) {
  item_ = entry;
  colorIndex_ = std::clamp(colorIndex_, 0, std::max(0, int(entry.palette->colors().size()) - 1));
  sync();
}

void PaletteDetailScreen::setBg(PreviewBg bg) {
  bg_ = bg;
  sync();
}

void PaletteDetailScreen::save() {
  const PalettePtr shown = palette();
  futureFrom([&] { return container_.read(paletteLibraryProvider).add(shown); })
      .whenDone(guarded(this, &PaletteDetailScreen::toast, [this](const Future<PalettePtr>& done) {
        // The failure branch must return first, since result() is read below. The success text
        // names the palette the library returned, not the one on screen by then.
        if (done.hasError()) return toast(kStoreFailurePrefix + failureText(done.error()));
        toast(QStringLiteral("Đã lưu \"") + nameOf(*done.result()) + QStringLiteral("\" vào Bảng màu"));
      }));
}

void PaletteDetailScreen::download(PaletteFormat format) {
  const PalettePtr shown = palette();
  const QString extension = extensionOf(format);
  // Slug and extension are joined as they are, so the extension has to bring its own dot.
  const QString name = FileNames::slug(nameOf(*shown)) + extension;
  ExportJob<> job{
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [shown, format, name] {
            // The inner function does the encoding and holds only values and a shared palette, not
            // the screen, so it can run on a worker.
            return [shown, format, name] { return ExportBuild<>{{{name, PaletteIO::encode(*shown, format)}}}; };
          },
      .done =
          [this, extension](const ExportSaved<>& saved) {
            toast(QStringLiteral("Đã tải ") + extension + QStringLiteral(" → ") + saved.paths.front());
          },
  };
  runExport(this, container_, std::move(job));
}

void PaletteDetailScreen::newCanvas() {
  // sync() already withholds the callback while busy; this check also covers direct calls.
  if (busy_) return;
  router_->go(Locations::newCanvas({{QStringLiteral("palette"), item_.id},
                                    {QStringLiteral("name"), QStringLiteral("canvas_") + FileNames::slug(nameOf(*palette()))}}));
}

void PaletteDetailScreen::applyCopy() {
  if (busy_) return;
  EditorController* live = container_.read(editorSessionProvider)->controller();
  // The worker recolours a copy of its own; the live document is never changed.
  const PixelDocumentPtr document = live ? live->document().snapshot() : SampleSprites::knightEditorDocument();
  const PalettePtr target = palette();
  NewProjectSpec spec;
  spec.name = (live ? live->name() : kSampleSource) + QLatin1Char('_') + FileNames::slug(nameOf(*target));
  // A single frame makes a sprite project, any other count an animation.
  spec.kind = document->frameCount() == 1 ? ProjectKind::sprite : ProjectKind::animation;
  spec.width = document->width;
  spec.height = document->height;
  spec.palette = target;
  // recolorDocument leaves the document in RGB mode, and the spec has to agree with it.
  spec.indexed = false;
  // Set before the job starts, and shown by sync(), so that a second press finds both project
  // buttons without a callback.
  busy_ = true;
  sync();
  // Document, palette and spec are captured by value, so the worker reads nothing from the screen.
  // The document is changed in place there and then handed on in the draft.
  createAndOpen(this, container_, [document, target, spec] {
    return runInBackground<ProjectDraft>([document, target, spec] {
      PaletteRecolor::recolorDocument(*document, target);
      return ProjectDraft{spec, document};
    });
  }).whenDone(guarded(this, &PaletteDetailScreen::toast, [this](const Future<ProjectSummary>& done) {
    // Cleared on success and on failure alike, and before sync(), which reads it to give the
    // buttons their callbacks back.
    busy_ = false;
    sync();
    if (done.hasError()) toast(kCreateFailurePrefix + failureText(done.error()));
  }));
}

void PaletteDetailScreen::toast(const QString& text) { showToast(this, text); }

// Builds the complete view state from the current fields. It runs on every change, so even picking
// a colour recolours the four previews again.
void PaletteDetailScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &PaletteDetailScreen::toast, std::move(fn)); };
  const Palette& shown = *palette();
  const int index = shownIndex();

  PaletteDetailView::State state;
  state.title = nameOf(shown);
  state.subtitle = QString::number(shown.colors().size()) + QStringLiteral(" màu · ") + item_.tags.join(QStringLiteral(" · "));
  state.onBack = act([this] { router_->go(Locations::of(ScreenIds::kLibrary)); });
  state.onSave = act([this] { save(); });
  state.onDownload = act([this](PaletteFormat format) { download(format); });
  // Left empty while a copy is being made, which the view shows as a disabled button.
  if (!busy_) state.onNewCanvas = act([this] { newCanvas(); });

  PaletteColorsView::State& colors = state.colors;
  colors.palette = palette();
  colors.chips = chipsOf(item_);
  colors.index = index;
  colors.onPick = act([this](int picked) { pick(picked); });
  colors.facts = factsOf(shown, index);
  colors.contrast = QStringLiteral("tương phản tối đa ") +
                    QString::fromStdString(fixedDecimal(ColorMath::paletteContrast(shown), 1)) + QStringLiteral(":1");
  // The order holds indexes, turned here into the colours themselves for the brightness strip.
  for (int i : ColorMath::luminanceOrder(shown)) colors.byBrightness.push_back(shown.colors()[std::size_t(i)]);
  const std::vector<CatalogPalette> similar = catalog_->similar(item_);
  for (const CatalogPalette& entry : similar) colors.similar.push_back({entry.palette, entry.id == item_.id});
  // The view reports an index into the list it was given, so the callback keeps its own copy of
  // that list. at() throws on an index outside it.
  colors.onOpen = act([this, similar](int i) { open(similar.at(std::size_t(i))); });

  PalettePreviewPanel::State& preview = state.preview;
  preview.bg = bg_;
  preview.onBg = act([this](PreviewBg bg) { setBg(bg); });
  preview.previews = PaletteRecolor::previews(shown);
  preview.source = item_.source;
  preview.license = item_.license;
  preview.applyLabel = QStringLiteral("Áp dụng vào ") + sourceName() + QStringLiteral(" (tạo bản sao)");
  if (!busy_) preview.onApply = act([this] { applyCopy(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
