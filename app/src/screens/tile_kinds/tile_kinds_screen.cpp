/*
 * Holds the chosen kind and the option picked for each kind, and turns user actions into state
 * changes or navigation. Data goes one way: select and setOption change the fields, then sync
 * builds a whole new State for the view, whose callbacks lead back here. A change that skips sync
 * would not show.
 */
#include "app/src/screens/tile_kinds/tile_kinds_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/tile_kinds/tile_kinds.h"
#include "app/src/screens/tile_kinds/tile_kinds_view.h"

namespace quorvel {

namespace {

constexpr int kBasicRules = 16;
constexpr int kBlobRules = 47;

}  // namespace

TileKindsScreen::TileKindsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), router_(container.read(routerProvider)) {
  view_ = new TileKindsView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);
  runGuarded(this, &TileKindsScreen::toast, [this] { sync(); });
}

int TileKindsScreen::option() const {
  // Uses find because operator[] would insert an entry, which a const method can't do.
  const auto found = optionByKind_.find(selected_);
  return found == optionByKind_.end() ? 0 : found->second;
}

void TileKindsScreen::select(const QString& id) {
  selected_ = id;
  sync();
}

void TileKindsScreen::setOption(int index) {
  optionByKind_[selected_] = index;
  sync();
}

void TileKindsScreen::open() {
  const TileKind& kind = TileKinds::of(selected_);
  if (kind.screenId == ScreenIds::kTileAutotile) {
    // The option is an index, not a rule count: 0 gives 16 and 1 gives 47.
    router_->go(Locations::tileAutotile(option() != 0 ? kBlobRules : kBasicRules));
  } else {
    router_->go(Locations::of(kind.screenId));
  }
}

void TileKindsScreen::toast(const QString& text) { showToast(this, text); }

void TileKindsScreen::sync() {
  // Wraps each callback so its failures are reported through toast, as for the first sync in the
  // constructor.
  const auto act = [this](auto fn) { return guarded(this, &TileKindsScreen::toast, std::move(fn)); };
  TileKindsView::State state;
  state.selected = selected_;
  state.option = option();
  state.onBack = act([this] { router_->go(Locations::of(ScreenIds::kGallery)); });
  state.onSelect = act([this](const QString& id) { select(id); });
  state.onOption = act([this](int index) { setOption(index); });
  state.onOpen = act([this] { open(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
