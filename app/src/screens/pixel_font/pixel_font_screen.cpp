/*
 * Holds the edited font and the preview settings, and joins them to the view in a loop. sync()
 * builds a complete PixelFontView::State from the fields, with callbacks that change editing_ or a
 * field and then, in most cases, run sync() again, so the view is refreshed as a whole and not
 * piece by piece. The callbacks are wrapped with showFailure as the place for their errors. The
 * preview also depends on the view: its canvas reports its size, which is stored in previewRoom_
 * and used for the next render. Exporting works on a copy of the font and ends by going to the
 * export screen.
 */
#include "app/src/screens/pixel_font/pixel_font_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/pixel_font/pixel_font_view.h"
#include "core/src/io/png.h"
#include "design/src/qv_string.h"

namespace quorvel {

namespace {

// The 27 letters that have a drawing of their own, in key order. Accented capitals have no key
// because the font composes them; Đ is listed since it is a separate glyph.
constexpr const char* kLetters[] = {"A", "B", "C", "D", "Đ", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kSigns[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "!", "?", "-", ":"};

// The letters of the compose card, each with how the font puts it together.
constexpr std::pair<const char*, const char*> kSamples[] = {
    {"Ệ", "E + mũ + nặng"}, {"Ữ", "U + móc + ngã"}, {"Ặ", "A + trăng + nặng"},
    {"Ổ", "O + mũ + hỏi"},  {"Ớ", "O + móc + sắc"}, {"Đ", "chữ riêng"},
};

// The keys stay empty here; sync() fills them in from the colours.
const PixelFontView::Swatch kSwatches[] = {
    {0xFFF4F4F4, QStringLiteral("Trắng"), {}},
    {0xFFFFCD75, QStringLiteral("Vàng"), {}},
    {0xFF73EFF7, QStringLiteral("Xanh băng"), {}},
    {0xFF1A1C2C, QStringLiteral("Mực"), {}},
};

}  // namespace

PixelFontScreen::PixelFontScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  view_ = new PixelFontView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  // The view must exist by now, since sync() ends by handing it the state.
  runGuarded(this, &PixelFontScreen::showFailure, [this] { sync(); });
}

PixelFontScreen::~PixelFontScreen() = default;

PixelBufferPtr PixelFontScreen::renderPreview(QSize room) const {
  // Sizes here are in font pixels: a room of 401 × 200 at zoom 2 gives 200 × 100, drawn as 400 ×
  // 200. The lower bound of 1 covers a room smaller than one zoomed pixel, or one not yet known.
  // zoom_ divides, so it must not be 0.
  const int w = std::clamp(room.width() / zoom_, 1, PixelFont::kMaxRenderSide);
  const int h = std::clamp(room.height() / zoom_, 1, PixelFont::kMaxRenderSide);
  const std::optional<Color> shadow = shadow_ ? std::optional<Color>(kShadowColor) : std::nullopt;
  return editing_.font().render(sampleText_.toStdString(), color_, h, shadow, spacing_, w);
}

void PixelFontScreen::exportFont() {
  // A .fnt that failed after its sheet was written leaves a new sheet beside an older text: the failure
  // says so and the screen stays, so the pair can be written again.
  ExportJob<> job{
      .notice = [this](const QString& text) { showFailure(text); },
      .prepare =
          [this] {
            // The worker draws and encodes its own copy; edits made meanwhile belong to the next export.
            return [font = editing_.font()] {
              const BmFontExport out = font.exportBmFont();
              return ExportBuild<>{{{kSheetName, Png::encode(*out.sheet)}, {kFontName, out.text}}};
            };
          },
      .done = [this](const ExportSaved<>&) { router_->go(Locations::of(ScreenIds::kExport)); },
  };
  runExport(this, container_, std::move(job));
}

void PixelFontScreen::showFailure(const QString& text) { showToast(this, text); }

void PixelFontScreen::sync() {
  // Wraps an edit so that the view is refreshed after it; if fn throws, the sync is skipped. The
  // sync replaces the view's stored callbacks while one of them may still be running, so the view
  // has to call a copy.
  const auto act = [this](auto fn) {
    return guarded(this, &PixelFontScreen::showFailure, [this, fn = std::move(fn)](auto&&... args) {
      fn(std::forward<decltype(args)>(args)...);
      sync();
    });
  };
  // References for this pass only. The callbacks below capture this and read editing_ again when
  // they run.
  const PixelFont& font = editing_.font();
  const FontSelection& selected = editing_.selected();
  const GlyphBitmap& bitmap = editing_.bitmap();

  PixelFontView::State state;
  state.subtitle = QStringLiteral("ui_font.qvl · cao 7 px · %1 ký tự + %2 dấu")
                       .arg(font.glyphs().size())
                       .arg(font.markBitmaps().size());
  state.onBack = guarded(this, &PixelFontScreen::showFailure, [this] { router_->go(Locations::of(ScreenIds::kGallery)); });
  state.onExport = guarded(this, &PixelFontScreen::showFailure, [this] { exportFont(); });

  // While a mark is selected, selected.glyph is empty and equals no key, so no letter or sign
  // shows as chosen.
  const auto glyphKeys = [&](const auto& keys) {
    std::vector<FontKeyGrid::Key> out;
    for (const char* key : keys) {
      const QString character = QString::fromUtf8(key);
      out.push_back({character, std::nullopt, QStringLiteral("Sửa ") + character, QStringLiteral("glyph-") + character,
                     selected.glyph == std::string(key),
                     act([this, key = std::string(key)] { editing_.select(FontSelection::ofGlyph(key)); })});
    }
    return out;
  };
  state.letters = glyphKeys(kLetters);
  state.signs = glyphKeys(kSigns);
  // The dotted circle gives the mark's code point a base to be drawn on.
  for (const VnMark mark : kVnMarks.values()) {
    const QString label = qvString(kVnMarks.label(mark));
    state.marks.push_back({QStringLiteral("◌") + QString(QChar(char16_t(codePoint(mark)))), label,
                           QStringLiteral("Sửa dấu ") + label, QStringLiteral("mark-") + qvString(kVnMarks.name(mark)),
                           selected.mark == mark, act([this, mark] { editing_.select(FontSelection::ofMark(mark)); })});
  }

  // Reading the mark without a check relies on a selection holding either a glyph or a mark.
  state.selectionName = selected.glyph ? QString::fromStdString(*selected.glyph)
                                       : QStringLiteral("dấu ") + qvString(kVnMarks.label(*selected.mark));
  state.sizeText = QStringLiteral("%1 × %2 px").arg(bitmap.width()).arg(bitmap.height());
  state.bitmap = bitmap;
  state.showBaseline = selected.glyph.has_value();
  state.onStart = act([this](int x, int y) { editing_.startStroke(x, y); });
  // Many mouse moves fall within a cell that is already painted. Comparing by value skips the sync
  // for those, which would otherwise render the samples and the preview again at each move.
  state.onDrag = guarded(this, &PixelFontScreen::showFailure, [this](int x, int y) {
    const GlyphBitmap before = editing_.bitmap();
    editing_.dragStroke(x, y);
    if (!(editing_.bitmap() == before)) sync();
  });
  // No sync is needed here: the press and the drags have already shown their changes.
  state.onEnd = guarded(this, &PixelFontScreen::showFailure, [this] { editing_.endStroke(); });
  // Left empty when the glyph cannot get narrower, or wider below; the view passes the empty
  // callback on to its button.
  if (editing_.canNarrow()) state.onNarrow = act([this] { editing_.narrow(); });
  if (editing_.canWiden()) state.onWiden = act([this] { editing_.widen(); });
  state.onClear = act([this] { editing_.clearGlyph(); });
  state.onReset = act([this] { editing_.resetGlyph(); });
  // Rendered again at each sync, so an edit to E shows in Ệ at once.
  for (const auto& [letter, caption] : kSamples) {
    state.samples.push_back({QString::fromUtf8(letter), QString::fromUtf8(caption), font.renderLine(letter)});
  }
  state.composeCount = QString::number(VietText::upperAccented().size()) + QStringLiteral(" chữ hoa có dấu · không cần vẽ thêm");

  state.sampleText = sampleText_;
  state.onText = act([this](const QString& text) { sampleText_ = text; });
  state.zoom = zoom_;
  state.onZoom = act([this](int zoom) { zoom_ = zoom; });
  state.spacing = spacing_;
  state.onSpacing = act([this](int spacing) { spacing_ = spacing; });
  // Taken by value, so that the key is set on a copy and the constant table stays as it is.
  for (PixelFontView::Swatch swatch : kSwatches) {
    swatch.key = QStringLiteral("font-color-") + QString::fromStdString(Rgba::toHex(swatch.color));
    state.swatches.push_back(std::move(swatch));
  }
  state.color = color_;
  state.onColor = act([this](QRgb color) { color_ = color; });
  state.shadow = shadow_;
  state.onShadow = act([this] { shadow_ = !shadow_; });
  // Before the canvas has reported a size, previewRoom_ is the default QSize of -1 × -1, and the
  // clamp makes the preview 1 × 1.
  state.preview = renderPreview(previewRoom_);
  // A report of the size already stored stops here, so a layout pass that ends at the same size
  // does not start another sync.
  state.onPreviewRoom = guarded(this, &PixelFontScreen::showFailure, [this](QSize room) {
    if (room == previewRoom_) return;
    previewRoom_ = room;
    sync();
  });
  state.widest = QString::number(font.maxGlyphWidth()) + QStringLiteral(" px");
  view_->setState(std::move(state));
}

}  // namespace quorvel
