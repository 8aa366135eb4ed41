/*
 * Runs the nine-slice tool: it holds the chosen preset, margins, mode and target size, and the
 * view only shows them. Each setter changes its field and then calls sync, which renders again and
 * hands the view a complete new state with fresh callbacks. Those callbacks lead back to the
 * setters, so the screen's fields stay the one source of what is shown. Exporting works on a
 * snapshot of the same fields.
 */
#include "app/src/screens/nine_slice/nine_slice_screen.h"

#include <algorithm>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/nine_slice/nine_slice_rules.h"
#include "app/src/screens/nine_slice/nine_slice_view.h"
#include "core/src/game/nine_slice/nine_slice_export.h"

namespace quorvel {

// The slice is read from the preset list, so the list must be declared before it in the class:
// members are initialised in declaration order. The view has to exist before the first sync, which
// writes to it.
NineSliceScreen::NineSliceScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent),
      container_(container),
      router_(container.read(routerProvider)),
      presets_(NineSlicePresets::all()),
      slice_(presets_[kInitialPreset].slice) {
  view_ = new NineSliceView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  runGuarded(this, &NineSliceScreen::showFailure, [this] { sync(); });
}

NineSliceScreen::~NineSliceScreen() = default;

// An index outside the list is moved to the nearest preset. Picking also loads that preset's own
// margins, so margins edited before are dropped, even when the same preset is picked again.
void NineSliceScreen::pick(int index) {
  presetIndex_ = std::clamp(index, 0, int(presets_.size()) - 1);
  slice_ = presets_[std::size_t(presetIndex_)].slice;
  sync();
}

// Sides are numbered 0 left, 1 right, 2 top; any other number means bottom. Only that margin is
// replaced, then the whole slice is clamped to the sprite's size before it is stored, so rendering
// and export both use the clamped margins.
void NineSliceScreen::setMargin(int side, int value) {
  NineSlice::Changes changes;
  switch (side) {
    case 0: changes.left = value; break;
    case 1: changes.right = value; break;
    case 2: changes.top = value; break;
    default: changes.bottom = value; break;
  }
  slice_ = slice_.copyWith(changes).clampTo(NineSlicePresets::kSide, NineSlicePresets::kSide);
  sync();
}

void NineSliceScreen::setMode(NineSliceMode mode) {
  mode_ = mode;
  sync();
}

void NineSliceScreen::setTargetWidth(int width) {
  targetWidth_ = width;
  sync();
}

void NineSliceScreen::setTargetHeight(int height) {
  targetHeight_ = height;
  sync();
}

void NineSliceScreen::exportSlice() {
  ExportJob<> job{
      .notice = [this](const QString& text) { showFailure(text); },
      .prepare =
          [this] {
            // The worker reads its own copy of the sprite.
            NineSlicePreset preset = presets_[std::size_t(presetIndex_)];
            // Copying the preset copies only the pointer to its picture, so the pixels need a copy
            // of their own.
            preset.image = preset.image->copy();
            const QString name = QString::fromStdString(NineSliceExport::fileName(preset.name));
            // Everything the build needs is captured by value, so picking another preset or moving
            // a margin meanwhile doesn't alter the archive being made.
            return [preset, slice = slice_, mode = mode_, name] {
              return ExportBuild<>{{{name, NineSliceRules::archive(preset, slice, mode)}}};
            };
          },
      .done = [this](const ExportSaved<>&) { router_->go(Locations::of(ScreenIds::kExport)); },
  };
  runExport(this, container_, std::move(job));
}

void NineSliceScreen::showFailure(const QString& text) { showToast(this, text); }

// Must follow every change to the fields, since the view keeps showing the last state it was
// given. The callbacks are wrapped so that an exception thrown in one ends as a toast.
void NineSliceScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &NineSliceScreen::showFailure, std::move(fn)); };
  const NineSlicePreset& preset = presets_[std::size_t(presetIndex_)];

  NineSliceView::State state;
  state.subtitle = QStringLiteral("ui_kit.qvl · ") + preset.label + QStringLiteral(" · 16 × 16 px");
  state.onBack = act([this] { router_->go(Locations::of(ScreenIds::kGallery)); });
  state.onExport = act([this] { exportSlice(); });
  for (std::size_t i = 0; i < presets_.size(); ++i) {
    // The index is captured by value, so each preset's callback keeps its own number after the
    // loop has moved on.
    state.presets.push_back({QString::fromStdString(presets_[i].name), presets_[i].label, presets_[i].image,
                             int(i) == presetIndex_, act([this, i] { pick(int(i)); })});
  }
  state.slice = slice_;
  state.onMargin = act([this](int side, int value) { setMargin(side, value); });
  state.mode = mode_;
  state.onMode = act([this](NineSliceMode mode) { setMode(mode); });
  state.targetWidth = targetWidth_;
  state.targetHeight = targetHeight_;
  state.onWidth = act([this](int width) { setTargetWidth(width); });
  state.onHeight = act([this](int height) { setTargetHeight(height); });
  state.source = preset.image;
  // The sliced result and the plain stretch use the same picture and target size, so the two
  // previews can be compared; only the stretch is capped to its buffer.
  state.rendered = slice_.render(*preset.image, targetWidth_, targetHeight_, mode_);
  state.caption = preset.caption;
  state.captionColor = preset.captionColor;
  state.comparison = NineSliceRules::comparison(*preset.image, targetWidth_, targetHeight_);
  state.texts = {QString::fromStdString(slice_.godot(mode_)), QString::fromStdString(slice_.unity(mode_)),
                 QString::fromStdString(NineSliceRules::centerLine(slice_))};
  view_->setState(std::move(state));
}

}  // namespace quorvel
