/*
 * Ties the editor's document to the card grid, the side panel and the export button. rebuild is
 * the centre: it reads the document, clamps the selection and hands fresh states to the child
 * widgets, whose callbacks lead back here. Picking a card or a mass changes only the screen's own
 * selection and rebuilds; edits go through the editor controller, whose changed signal triggers
 * the next rebuild. Derived data is cached: the scanned colours, the frame composites and one
 * recoloured preview per variant.
 */
#include "app/src/screens/palette_swap/swap_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/palette_swap/swap_cards.h"
#include "app/src/screens/palette_swap/swap_export.h"
#include "app/src/screens/palette_swap/swap_names.h"
#include "app/src/screens/palette_swap/swap_panel.h"
#include "core/src/color/indexed.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

namespace {

constexpr double kPanelWidth = 468;
constexpr int kCardSwatches = 3;

QString hexOf(Color color) { return QString::fromStdString(Rgba::toHex(color)); }

// A colour the map doesn't mention, and every colour of the base sprite, stands for itself.
Color targetOf(const ColorVariant* variant, Color color) {
  if (!variant) return color;
  return variant->map().find(color).value_or(color);
}

}  // namespace

SwapScreen::SwapScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), access_(container, DemoDoc::slime) {
  setObjectName(QStringLiteral("swap-screen"));
  access_.offerUndo(*this);
  cards_ = new SwapCards;
  panel_ = new SwapPanel;
  exportButton_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::small);
  exportButton_->setObjectName(QStringLiteral("swap-export"));
  ToolScaffold::Parts parts;
  parts.workspace = cards_;
  parts.panel = panel_;
  parts.actions = {exportButton_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);
  // Comes last because rebuild writes to the cards, the panel, the button and the scaffold at
  // once.
  runGuarded(this, &SwapScreen::toast, [this] { rebuild(); });
}

SwapScreen::~SwapScreen() = default;

FrameComposites& SwapScreen::composites() {
  // Composites belong to one controller; when editor() returns another, the old ones are dropped
  // and built anew.
  if (!frames_ || framesOf_ != &editor()) {
    frames_ = std::make_unique<FrameComposites>(editor());
    framesOf_ = &editor();
  }
  return *frames_;
}

// Chosen on first use: the first variant if there is one, else -1 for the base.
int SwapScreen::selected() {
  if (!selected_) selected_ = editor().document().variants.empty() ? -1 : 0;
  return *selected_;
}

// Returns a reference into the cache, so it must not be kept across a document change: the next
// call would scan again and overwrite it.
const SwapColors& SwapScreen::colors() { return colorsCache_.of(editor().document()); }

QString SwapScreen::fileOf(int v) { return SwapNames::fileOf(editor().name(), editor().document().variants, v); }

void SwapScreen::select(int v) {
  selected_ = v;
  // Starts at the second brightest mass when there are two or more; with three that is the middle
  // one. With no masses index 0 is out of range and panelState leaves the picker closed.
  selectedMass_ = colors().masses.size() >= 2 ? 1 : 0;
  rebuild();
}

void SwapScreen::selectMass(int index) {
  selectedMass_ = index;
  rebuild();
}

void SwapScreen::setTarget(Color target) {
  const std::vector<ColorVariant>& variants = editor().document().variants;
  const int v = selected();
  const std::vector<ColorMass>& masses = colors().masses;
  // Rejects the base, which has no map, and a mass index left from a document state with more
  // masses.
  if (v < 0 || v >= static_cast<int>(variants.size()) || selectedMass_ < 0 ||
      selectedMass_ >= static_cast<int>(masses.size())) {
    return;
  }
  const ColorVariant& variant = variants[static_cast<std::size_t>(v)];
  const Color mass = masses[static_cast<std::size_t>(selectedMass_)].color;
  // The mass keeps its place in the map when it had one; its own colour as target removes it.
  ColorMap map;
  // With A → B and C → D, target E for A gives A → E and C → D; target A leaves only C → D.
  for (const auto& [from, to] : variant.map()) {
    if (from != mass) map.set(from, to);
    else if (target != mass) map.set(from, target);
  }
  if (target != mass) map.set(mass, target);
  // variant refers into the document, so the replacement is built as a value of its own before
  // updateVariant changes anything.
  editor().updateVariant(v, ColorVariant(variant.name(), map));
}

void SwapScreen::addVariant() {
  AskTextOptions options;
  options.confirm = QStringLiteral("Tạo");
  options.hint = QStringLiteral("Tên (vd. Độc)");
  // The rule reads the variants as they are when the name is confirmed.
  options.validate = [screen = QPointer<SwapScreen>(this)](const QString& text) -> std::optional<QString> {
    // The QPointer is null once the screen is destroyed; the text then passes, as there are no
    // variants left to compare it with.
    if (!screen) return std::nullopt;
    return SwapNames::newNameError(text, screen->editor().document().variants);
  };
  askText(this, QStringLiteral("Biến thể mới"), std::move(options))
      .whenDone(guarded(this, &SwapScreen::toast, [this](const Future<std::optional<QString>>& done) {
        const std::optional<QString> name = done.result();
        if (!name) return;
        // With an empty map the new variant looks like the base until a mass gets a target.
        const int index = editor().addVariant(ColorVariant(name->toStdString(), ColorMap()));
        if (index >= 0) select(index);
      }));
}

void SwapScreen::rename() {
  const int v = selected();
  const std::vector<ColorVariant>& variants = editor().document().variants;
  if (v < 0 || v >= static_cast<int>(variants.size())) return;
  // The name is kept beside the index because the list may change while the prompt is open; the
  // callback compares both before it writes.
  const QString current = QString::fromStdString(variants[static_cast<std::size_t>(v)].name());
  AskTextOptions options;
  options.initial = current;
  askText(this, QStringLiteral("Đổi tên biến thể"), std::move(options))
      .whenDone(guarded(this, &SwapScreen::toast, [this, v, current](const Future<std::optional<QString>>& done) {
        const std::optional<QString> name = done.result();
        const std::vector<ColorVariant>& now = editor().document().variants;
        // The variant renamed is the one the prompt was opened for, when it is still there unchanged.
        if (!name || *name == current || v >= static_cast<int>(now.size()) ||
            QString::fromStdString(now[static_cast<std::size_t>(v)].name()) != current) {
          return;
        }
        editor().updateVariant(v, now[static_cast<std::size_t>(v)].renamed(name->toStdString()));
      }));
}

void SwapScreen::remove() {
  const int v = selected();
  if (v < 0 || v >= static_cast<int>(editor().document().variants.size())) return;
  editor().removeVariant(v);
  // The old index may now name another variant or none, so the selection restarts at the first
  // one, or at the base if the list is empty.
  select(editor().document().variants.empty() ? -1 : 0);
}

void SwapScreen::exportVariants() {
  // The variants plus the base and the stacked sheet: 3 variants make 5 files, which the message
  // counts although they are saved as one ZIP.
  const int files = static_cast<int>(editor().document().variants.size()) + 2;
  ExportJob<> job{
      .busy = &exportBusy_,
      .refresh = [this] { rebuild(); },
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            SwapExport::Input input{editor().document().snapshot(), editor().document().variants, editor().name()};
            // Captures the input and the name by value and not the screen, so the build doesn't
            // depend on the screen still existing.
            return [input, name = SwapNames::archiveFile(input.displayName)] {
              return ExportBuild<>{{{name, SwapExport::archive(input)}}};
            };
          },
      .done =
          [this, files](const ExportSaved<>& saved) {
            rebuild();
            ToastAction open{QStringLiteral("Mở Xuất"), guarded(this, &SwapScreen::toast, [this] {
                               container_.read(routerProvider)->go(Locations::of(ScreenIds::kExport));
                             })};
            showToast(
                this,
                QStringLiteral("Đã xuất ") + QString::number(files) + QStringLiteral(" tệp → ") + saved.paths.front(),
                open);
          },
  };
  runExport(this, container_, std::move(job));
}

// The base needs no recolouring, so its card shows frame0 itself; a variant gets a recoloured copy
// cached under its index.
PixelBufferPtr SwapScreen::previewOf(int v, const PixelBufferPtr& frame0) {
  const std::vector<ColorVariant>& variants = editor().document().variants;
  if (v < 0 || v >= static_cast<int>(variants.size())) return frame0;
  const ColorMap& map = variants[static_cast<std::size_t>(v)].map();
  if (previews_.size() <= static_cast<std::size_t>(v)) previews_.resize(static_cast<std::size_t>(v) + 1);
  Preview& kept = previews_[static_cast<std::size_t>(v)];
  // Indices shift when a variant is removed, so the slot is checked by content: same source
  // picture, by pointer, and same map entries. kept.base holds that picture alive, so its address
  // can't be reused by another.
  if (kept.base != frame0 || !kept.picture || kept.map.entries() != map.entries()) {
    // Copied first, since frame0 also serves the base card and the other variants.
    auto picture = std::make_shared<PixelBuffer>(*frame0);
    replaceColors(*picture, map);
    kept = Preview{frame0, map, picture};
  }
  return kept.picture;
}

SwapCardsState SwapScreen::cardsState() {
  const PixelDocument& document = editor().document();
  const std::vector<ColorMass>& masses = colors().masses;
  const PixelBufferPtr frame0 = composites().of(0);
  SwapCardsState state;
  const int count = static_cast<int>(document.variants.size());
  // Drops the pictures of variants that no longer exist.
  previews_.resize(static_cast<std::size_t>(count));
  // Starts at -1 so the base comes first: variant v ends up at index v + 1 of the grid.
  for (int v = -1; v < count; ++v) {
    const ColorVariant* variant = v < 0 ? nullptr : &document.variants[static_cast<std::size_t>(v)];
    SwapCardState card;
    card.v = v;
    card.title = variant ? QString::fromStdString(variant->name()) : QStringLiteral("Gốc");
    card.file = fileOf(v);
    card.preview = previewOf(v, frame0);
    for (std::size_t m = 0; m < masses.size() && m < kCardSwatches; ++m) card.swatches.push_back(targetOf(variant, masses[m].color));
    card.selected = v == selected();
    state.cards.push_back(std::move(card));
  }
  state.onSelect = guarded(this, &SwapScreen::toast, [this](int v) { select(v); });
  state.onAdd = guarded(this, &SwapScreen::toast, [this] { addVariant(); });
  return state;
}

SwapPanelState SwapScreen::panelState() {
  const PixelDocument& document = editor().document();
  const SwapColors& swap = colors();
  const int v = selected();
  // Only the lower bound is tested here; rebuild has already clamped the selection to the list.
  const ColorVariant* variant = v < 0 ? nullptr : &document.variants[static_cast<std::size_t>(v)];
  const int massCount = static_cast<int>(swap.masses.size());
  SwapPanelState state;
  state.variantSelected = variant != nullptr;
  if (variant) {
    state.header = QStringLiteral("Biến thể “") + QString::fromStdString(variant->name()) + QStringLiteral("”");
    state.caption = QStringLiteral("Đổi ") + QString::number(massCount) + QStringLiteral(" mảng màu của bản gốc sang bộ màu mới.");
  } else {
    state.header = QStringLiteral("Bản gốc");
    state.caption = QStringLiteral("Chọn một biến thể (hoặc thêm mới) để đổi màu từng mảng.");
  }
  for (int i = 0; i < massCount; ++i) {
    const ColorMass& mass = swap.masses[static_cast<std::size_t>(i)];
    const Color target = targetOf(variant, mass.color);
    SwapRowState row;
    row.from = mass.color;
    row.to = target;
    row.name = mass.name;
    row.line = variant ? hexOf(mass.color) + QStringLiteral(" → ") + hexOf(target) : hexOf(mass.color);
    row.tappable = variant != nullptr;
    row.highlighted = variant != nullptr && i == selectedMass_;
    state.rows.push_back(std::move(row));
  }
  // Kept colours follow the masses, so row i is mass i for every row that can be tapped, and the
  // index the panel sends back needs no conversion.
  for (Color color : swap.kept) state.rows.push_back({color, color, keptName(color), QStringLiteral("giữ nguyên"), false, false});
  if (variant && selectedMass_ >= 0 && selectedMass_ < massCount) {
    const ColorMass& mass = swap.masses[static_cast<std::size_t>(selectedMass_)];
    state.pickerHeading = QStringLiteral("Chọn màu mới cho ") + mass.name.toLower();
    const PalettePtr palette = document.palette ? document.palette : Palettes::sweetie16();
    state.palette = palette->colors();
    // An unmapped mass counts as its own target, so its colour is marked if the palette has it.
    state.pickedTarget = targetOf(variant, mass.color);
  }
  state.note = {QStringLiteral("Áp dụng cho cả ") + QString::number(document.frameCount()) + QStringLiteral(" khung và mọi lớp"),
                QStringLiteral("Xuất: 1 sheet / biến thể hoặc gộp hàng dọc")};
  state.onSelectMass = guarded(this, &SwapScreen::toast, [this](int i) { selectMass(i); });
  state.onTarget = guarded(this, &SwapScreen::toast, [this](Color c) { setTarget(c); });
  state.onRename = guarded(this, &SwapScreen::toast, [this] { rename(); });
  state.onRemove = guarded(this, &SwapScreen::toast, [this] { remove(); });
  return state;
}

void SwapScreen::rebuild() {
  EditorController& live = editor();
  // Connects once per controller: rebuild runs after each change, and a connection made every time
  // would pile up rebuilds.
  if (live_ != &live) {
    // The first rebuild, or the session replaced the controller: follow the one there is now.
    if (live_) disconnect(live_, nullptr, this, nullptr);
    live_ = &live;
    connect(&live, &EditorController::changed, this, guarded(this, &SwapScreen::toast, [this] { rebuild(); }));
  }
  const int count = static_cast<int>(live.document().variants.size());
  // An undo can remove variants: with 2 left, selection 2 becomes 1; with none it becomes -1, the
  // base. Must come before panelState, which indexes the list with it.
  if (selected() >= count) selected_ = count - 1;
  cards_->setState(cardsState());
  panel_->setState(panelState());

  // Counts the base as well, so 3 variants read as 4; the stacked sheet is left out.
  exportButton_->setLabel(QStringLiteral("Xuất ") + QString::number(count + 1) + QStringLiteral(" biến thể"));
  // While exportBusy_ is set the button has no handler, so a second export can't start from it.
  exportButton_->setOnPressed(exportBusy_ ? std::function<void()>()
                                          : guarded(this, &SwapScreen::toast, [this] { exportVariants(); }));

  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Trình vẽ");
  frame.backKey = ScreenIds::kNavBack;
  frame.onBack = guarded(this, &SwapScreen::toast, [this] { access_.backToEditor(); });
  frame.title = QStringLiteral("Biến thể màu");
  frame.subtitle = live.name() + QStringLiteral(".qvl · ") + QString::number(live.document().frameCount()) +
                   QStringLiteral(" khung · đổi màu không vẽ lại");
  frame.notice = live.notice();
  frame.panelWidth = kPanelWidth;
  // Asks for the controller when the keys are pressed, so the shortcut reaches the current one.
  const auto undo = guarded(this, &SwapScreen::toast, [this] { editor().undo(); });
  const auto redo = guarded(this, &SwapScreen::toast, [this] { editor().redo(); });
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z)) frame.shortcuts.emplace_back(chord, undo);
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z, true)) frame.shortcuts.emplace_back(chord, redo);
  scaffold_->setState(std::move(frame));
}

void SwapScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
