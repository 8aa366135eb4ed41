/*
 * Runs the indexed colour screen: it derives the whole view state from the editor's document and a
 * few choices of its own, and turns the view's actions into editor calls or exports. Data goes one
 * way: an action changes the editor or a member, then rebuild calls computeState and hands the
 * result to the view. Changes made in the editor arrive through its changed signal and take the
 * same path. computeState also corrects the stored selection, merge target and row, and refills
 * files_ and usage_, which the subtitle and the sprite export read afterwards.
 */
#include "app/src/screens/indexed_color/indexed_color_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/indexed_color/indexed_color_view.h"
#include "app/src/screens/indexed_color/lut_panel.h"
#include "app/src/screens/kit_notice/toast.h"
#include "core/src/render/composite_cache.h"
#include "design/src/widgets/qv_segmented.h"

namespace quorvel {

namespace {

// Values of the two segments: the change handler gets one back as a QVariant, and rebuild picks
// one from the document's colour mode.
constexpr int kIndexedMode = 0;
constexpr int kRgbMode = 1;

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

IndexedColorScreen::IndexedColorScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), access_(container, DemoDoc::knight) {
  setObjectName(QStringLiteral("indexed-color-screen"));
  access_.offerUndo(*this);
  view_ = new IndexedColorView;
  mode_ = new QvSegmented({{kIndexedMode, QStringLiteral("Theo chỉ số"), QString()},
                           {kRgbMode, QStringLiteral("RGB thường"), QString()}},
                          kIndexedMode, 40);
  mode_->setObjectName(QStringLiteral("indexed-mode"));
  mode_->setFixedWidth(static_cast<int>(kModeWidth));
  // Only the editor is told here; the screen follows through the changed signal, as it does for an
  // undo.
  mode_->setOnChanged(guarded(this, &IndexedColorScreen::showFailure, [this](const QVariant& value) {
    editor().setColorMode(value.toInt() == kIndexedMode ? ColorMode::indexed : ColorMode::rgb);
  }));

  ToolScaffold::Parts parts;
  parts.workspace = view_;
  // The view owns the filling of the lookup table panel, but the scaffold places it at the side,
  // apart from the workspace.
  parts.panel = view_->lutPanel();
  parts.actions = {mode_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);

  // Runs last because rebuild needs view_, mode_ and scaffold_. Both the connection and the first
  // rebuild reach for the editor, so a failure in either goes to showFailure instead of leaving
  // the constructor.
  runGuarded(this, &IndexedColorScreen::showFailure, [this] {
    connect(&editor(), &EditorController::changed, this,
            guarded(this, &IndexedColorScreen::showFailure, [this] { rebuild(); }));
    rebuild();
  });
}

IndexedColorScreen::~IndexedColorScreen() = default;

void IndexedColorScreen::select(int index) {
  selected_ = index;
  // A target picked for the former index must not be applied to the new one.
  mergeTarget_.reset();
  rebuild();
}

void IndexedColorScreen::setHighlight(bool value) {
  highlight_ = value;
  rebuild();
}

void IndexedColorScreen::setMergeTarget(int index) {
  mergeTarget_ = index;
  rebuild();
}

void IndexedColorScreen::recolor(Color color) {
  // A selection of -1 stands for an empty palette, as computeState sets it. There is no rebuild
  // here: the editor's changed signal brings it.
  if (selected_ < 0) return;
  editor().recolorIndex(selected_, color);
}

void IndexedColorScreen::merge() {
  if (!mergeTarget_ || *mergeTarget_ == selected_ || selected_ < 0) return;
  // Both indices are copied first, because a change in the editor can trigger rebuild, and
  // computeState may then move selected_ or clear mergeTarget_ before the samples and the message
  // use them.
  const int from = selected_;
  const int to = *mergeTarget_;
  editor().mergeIndex(from, to);
  // The samples are the screen's own: undo does not bring their indices back.
  if (samples_) {
    for (IndexedFile& sample : *samples_) IndexedRules::remap(sample.image, from, to);
  }
  // The samples were changed behind the editor's back, so no signal covers them and the previews
  // and counts need this rebuild.
  rebuild();
  showToast(this, QStringLiteral("Đã gộp #%1 vào #%2").arg(from).arg(to));
}

void IndexedColorScreen::setRow(int row) {
  // Stored as given; computeState clamps it to the rows of the table.
  lutRow_ = row;
  rebuild();
}

void IndexedColorScreen::setMain() {
  const PalettePtr palette = editor().document().palette;
  // Row 0 is where the view returns once a row has been made the main palette, so there is nothing
  // to set from it.
  if (lutRow_ == 0 || palette->colors().empty()) return;
  const PaletteLut lut = IndexedRules::lut(*palette);
  const int row = IndexedRules::clampRow(lutRow_, lut);
  const QString name = IndexedRules::rowNames()[static_cast<std::size_t>(row)];
  // If the editor refuses the palette, the row stays selected and no message claims success.
  if (!editor().applyPaletteByIndex(lut.palettes()[static_cast<std::size_t>(row)], QStringLiteral("Bảng ") + name)) return;
  lutRow_ = 0;
  rebuild();
  showToast(this, QStringLiteral("Đã đặt ") + quoted(name) + QStringLiteral(" làm bảng chính"));
}

void IndexedColorScreen::exportLut() {
  const PalettePtr palette = editor().document().palette;
  if (palette->colors().empty()) return;
  save([palette] { return IndexedRules::lutFile(*palette); });
}

bool IndexedColorScreen::spriteFits() {
  const int count = static_cast<int>(editor().document().palette->colors().size());
  // An empty palette is turned down silently, since its export actions are not offered anyway; too
  // many colours are explained in a message.
  if (count <= IndexedRules::kMaxSpriteColors) return count > 0;
  showToast(this, IndexedRules::tooManyColorsText(count));
  return false;
}

void IndexedColorScreen::exportIndexSprite() {
  if (!spriteFits() || files_.empty()) return;
  // The first file is the editor's own frame, the samples come after it. It is copied because the
  // next computeState clears files_, while the export may still need the image.
  auto image = std::make_shared<const IndexedImage>(files_.front().image);
  const QString name = editor().name();
  save([image, name] { return IndexedRules::indexSpriteFile(*image, name); });
}

void IndexedColorScreen::exportShader() {
  if (!spriteFits()) return;
  const PalettePtr palette = editor().document().palette;
  // The closure holds the palette as it was at the click, so the file does not depend on what the
  // document holds when it is built.
  save([palette] { return IndexedRules::shaderFile(*palette); });
}

void IndexedColorScreen::exportPalette(PaletteFormat format) {
  const PalettePtr palette = editor().document().palette;
  if (palette->colors().empty()) return;
  save([palette, format] { return IndexedRules::paletteFile(*palette, format); });
}

void IndexedColorScreen::save(std::function<ExportFile()> build) {
  ExportJob<> job{
      .notice = [this](const QString& text) { showToast(this, text); },
      .prepare =
          [build] {
            // Two steps: prepare runs first and returns the function that builds the file, so the
            // bytes are not made when save is called.
            return [build] {
              const ExportFile file = build();
              return ExportBuild<>{{{QString::fromStdString(file.name), file.bytes}}};
            };
          },
      .done =
          [this](const ExportSaved<>& saved) { showToast(this, QStringLiteral("Đã xuất → ") + saved.paths.front()); },
  };
  runExport(this, container_, std::move(job));
}

QString IndexedColorScreen::subtitleFor(const QString& paletteName, int files, const std::vector<std::int64_t>& usage) {
  // Counts the indices with at least one pixel: a usage of 5, 0, 12, 0 gives 2/4.
  const auto used = std::count_if(usage.begin(), usage.end(), [](std::int64_t count) { return count > 0; });
  return QStringLiteral("%1 · %2 tệp · %3/%4 chỉ số đang dùng").arg(paletteName).arg(files).arg(used).arg(usage.size());
}

QString IndexedColorScreen::explanationFor(ColorMode mode, int selected, int files) {
  if (mode == ColorMode::indexed) {
    return QStringLiteral("Chế độ chỉ số: mỗi pixel chỉ lưu số thứ tự màu. Đổi màu chỉ số #%1 là cả %2 tệp đổi theo ngay.")
        .arg(selected)
        .arg(files);
  }
  return QStringLiteral("Chế độ RGB: pixel lưu màu thật. Đổi màu #%1 chỉ đổi những pixel trùng đúng mã màu đó; công cụ "
                        "vẽ được màu ngoài bảng.")
      .arg(selected);
}

// Reduces three sample sprites to indices of the palette at hand. computeState calls this only
// while samples_ is empty, so the indices stay fixed afterwards and a recoloured palette entry
// shows in the samples too.
void IndexedColorScreen::makeSamples(const Palette& palette) {
  const std::pair<const Rows*, const char*> sprites[] = {
      {&SampleSprites::slimeRows(), "slime.qvl"},
      {&SampleSprites::potionRows(), "potion.qvl"},
  };
  std::vector<IndexedFile> samples;
  for (const auto& [rows, name] : sprites) {
    samples.push_back({IndexedImage::quantize(*SampleSprites::buffer(*rows), palette), QString::fromUtf8(name)});
  }
  samples.push_back({IndexedImage::quantize(*SampleSprites::buffer(SampleSprites::grass()), palette),
                     QStringLiteral("tile_ground.qvl")});
  samples_ = std::move(samples);
}

IndexedColorState IndexedColorScreen::computeState() {
  EditorController& editor = this->editor();
  const PixelDocument& document = editor.document();
  const Palette& palette = *document.palette;
  const std::vector<Color>& colors = palette.colors();
  const int count = static_cast<int>(colors.size());
  const bool hasColors = count > 0;
  if (!samples_) makeSamples(palette);
  // This has to come before any use of colors[selected_]. With 8 colours a stored 10 becomes 7;
  // with none it becomes -1.
  selected_ = hasColors ? std::clamp(selected_, 0, count - 1) : -1;
  // A target that no longer exists or has become the selection itself is dropped, so the picker
  // falls back to its hint.
  if (mergeTarget_ && (*mergeTarget_ >= count || *mergeTarget_ == selected_)) mergeTarget_.reset();

  files_.clear();
  // The composited current frame is quantized anew each time, so the counts follow the canvas. It
  // must stay first, as exportIndexSprite takes files_.front().
  files_.push_back({IndexedImage::quantize(*editor.composites().frame(editor.frame()), palette),
                    editor.name() + QStringLiteral(".qvl")});
  files_.insert(files_.end(), samples_->begin(), samples_->end());
  usage_ = IndexedRules::usage(files_, count);
  const std::vector<std::int64_t>& usage = usage_;
  // Wraps each action so that a failure inside it ends in showFailure.
  const auto act = [this](auto fn) { return guarded(this, &IndexedColorScreen::showFailure, std::move(fn)); };

  IndexedColorState state;
  IndexPanelState& indices = state.indices;
  indices.colors = colors;
  indices.usage = usage;
  indices.highlight = highlight_;
  indices.onSelect = act([this](int index) { select(index); });
  indices.onHighlight = act([this](bool value) { setHighlight(value); });
  // For an empty palette the selection and these actions stay unset, which makes the panel disable
  // the hex field and the picker and hide the suggestions.
  if (hasColors) {
    indices.selected = selected_;
    indices.suggestions = IndexedRules::suggestions(colors[static_cast<std::size_t>(selected_)]);
    for (int j = 0; j < count; ++j) {
      // The selected index is left out, as an index cannot be merged into itself.
      if (j != selected_) indices.mergeChoices.emplace_back(j, QStringLiteral("#%1 ").arg(j) + editor.colorName(colors[static_cast<std::size_t>(j)]));
    }
    indices.mergeTarget = mergeTarget_;
    indices.onRecolor = act([this](Color color) { recolor(color); });
    indices.onMergeTarget = act([this](int index) { setMergeTarget(index); });
    indices.onMerge = act([this] { merge(); });
  }

  const PaletteLut lut = IndexedRules::lut(palette);
  // The table is rebuilt from the current palette, so a row kept from before may lie outside it;
  // clamped here because it is used as a subscript next.
  lutRow_ = IndexedRules::clampRow(lutRow_, lut);
  const Palette& shown = *lut.palettes()[static_cast<std::size_t>(lutRow_)];
  CenterState& center = state.center;
  center.explanation = explanationFor(document.colorMode, selected_, static_cast<int>(files_.size()));
  for (const IndexedFile& file : files_) {
    // The pictures are coloured from the chosen row, so trying a row changes what is shown and not
    // the document.
    center.previews.push_back(
        {IndexedRules::preview(file.image, shown, highlight_ ? std::optional<int>(selected_) : std::nullopt), file.name});
  }
  for (std::size_t r = 0; r < lut.palettes().size(); ++r) {
    // Names and palettes are matched by position, so rowNames must have an entry for each row of
    // the table.
    center.rows.push_back({IndexedRules::rowNames()[r], lut.palettes()[r]->colors()});
  }
  center.lutRow = lutRow_;
  center.onRow = act([this](int row) { setRow(row); });
  if (hasColors) center.onSetMain = act([this] { setMain(); });

  LutPanelState& side = state.lut;
  const int rows = static_cast<int>(lut.palettes().size());
  side.figures = IndexedRules::figures(palette, files_, rows);
  side.lutLink = QStringLiteral("palette_lut.png · %1 × %2").arg(lut.width()).arg(rows);
  side.paletteSlug = FileNames::slug(QString::fromStdString(palette.name()));
  side.spriteLink = editor.name() + QStringLiteral("_index.png");
  if (hasColors) {
    side.lutImage = lut.toBuffer();
    side.onExportLut = act([this] { exportLut(); });
    side.onExportPalette = act([this](PaletteFormat format) { exportPalette(format); });
    side.onExportSprite = act([this] { exportIndexSprite(); });
    side.onExportShader = act([this] { exportShader(); });
  }
  return state;
}

void IndexedColorScreen::rebuild() {
  EditorController& editor = this->editor();
  // Must come first: the subtitle below reads files_ and usage_, which computeState fills.
  view_->setState(computeState());
  // Read back from the document, so the switch is also right after an undo or a change made
  // elsewhere.
  mode_->setValue(editor.document().colorMode == ColorMode::indexed ? kIndexedMode : kRgbMode);

  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Bảng màu");
  frame.backKey = ScreenIds::kNavBack;
  frame.onBack = guarded(this, &IndexedColorScreen::showFailure,
                         [this] { container_.read(routerProvider)->go(Locations::of(ScreenIds::kPalette)); });
  frame.title = QStringLiteral("Màu theo chỉ số & đổi bảng màu");
  frame.subtitle =
      subtitleFor(QString::fromStdString(editor.document().palette->name()), static_cast<int>(files_.size()), usage_);
  frame.notice = editor.notice();
  frame.panelWidth = kLutPanelWidth;
  const auto undo = guarded(this, &IndexedColorScreen::showFailure, [this] { this->editor().undo(); });
  // One guarded undo action serves each key chord the platform has for it.
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z)) frame.shortcuts.emplace_back(chord, undo);
  scaffold_->setState(std::move(frame));
}

void IndexedColorScreen::showFailure(const QString& text) { showToast(this, text); }

}  // namespace quorvel
