/*
 * Lets the user set up a walk template, preview it frame by frame and turn it into a project. The
 * settings live in members; a setter changes its member and calls sync(), which hands the view a
 * full state with callbacks leading back to those setters. Playback takes the same path, with
 * player_ calling tick() at each period. create() builds the document from the current settings,
 * and busy_ keeps a second creation from starting meanwhile.
 */
#include "app/src/screens/template_detail/template_detail_screen.h"

#include <algorithm>

#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/template_detail/template_detail_view.h"
#include "core/src/model/document.h"

namespace quorvel {

using namespace Qt::StringLiterals;

TemplateDetailScreen::TemplateDetailScreen(ProviderContainer& container, std::shared_ptr<FrameClock> clock, QWidget* parent)
    : QWidget(parent),
      container_(container),
      router_(container.read(routerProvider)),
      community_(container.read(communityRepositoryProvider)) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new TemplateDetailView;
  layout->addWidget(view_);
  // Has to exist before the first sync(), which asks it whether playback is running.
  player_ = std::make_unique<PeriodicTicks>(std::move(clock), guarded(this, &TemplateDetailScreen::toast, [this] { tick(); }));
  runGuarded(this, &TemplateDetailScreen::toast, [this] { sync(); });
  // Only the creation reads the user's palettes: their arrival changes nothing on screen.
  futureFrom([this] { return community_->myPalettes(); })
      .whenDone(guarded(this, &TemplateDetailScreen::toast, [this](const Future<std::vector<MyPalette>>& done) {
        // A failed answer is passed over without a notice and leaves mine_ as it was, since the
        // page can be used without these palettes.
        if (!done.hasError()) mine_ = done.result();
      }));
}

// Leaving the page ends its playback with the player.
TemplateDetailScreen::~TemplateDetailScreen() = default;

// A size of 32 gives "walk_32".
QString TemplateDetailScreen::projectName(const WalkTemplateSpec& spec) { return u"walk_"_s + QString::number(spec.size); }

// Keeps the frame within the template whatever frame_ holds: with 8 frames, 10 is shown as 7. With
// a count of 0 the upper bound is held at 0, so the range stays valid and frame 0 results.
int TemplateDetailScreen::shownFrame() const { return std::clamp(frame_, 0, std::max(0, spec_.frames - 1)); }

bool TemplateDetailScreen::isPlaying() const { return player_->isPlaying(); }

void TemplateDetailScreen::setSize(int size) {
  // copyWith changes the named field only, so the other settings stay as chosen. The next two
  // setters work the same way.
  spec_ = spec_.copyWith({.size = size});
  sync();
}

void TemplateDetailScreen::setDirections(int directions) {
  spec_ = spec_.copyWith({.directions = directions});
  sync();
}

void TemplateDetailScreen::setFrames(int frames) {
  // A running playback keeps running: it starts again from the first frame and wraps at the new count.
  spec_ = spec_.copyWith({.frames = frames});
  frame_ = 0;
  sync();
}

void TemplateDetailScreen::setPalette(const QString& name) {
  paletteName_ = name;
  sync();
}

void TemplateDetailScreen::pickFrame(int frame) {
  // Playback isn't stopped: when it runs, the next tick goes on from the picked frame.
  frame_ = frame;
  sync();
}

void TemplateDetailScreen::toggleGuide(WalkGuide guide) {
  // erase returns the number of entries removed, so 0 means that the guide was off and it is
  // switched on.
  if (!guides_.erase(guide)) guides_.insert(guide);
  sync();
}

void TemplateDetailScreen::togglePlay() {
  if (player_->isPlaying()) {
    player_->stop();
  } else {
    // frame_ isn't reset, so playback goes on from where it was stopped.
    player_->start(kPlayPeriodMs);
  }
  sync();
}

void TemplateDetailScreen::tick() {
  // Wraps after the last frame: with 8 frames, 7 is followed by 0. The lower bound of 1 prevents a
  // division by zero when the count is 0.
  frame_ = (frame_ + 1) % std::max(1, spec_.frames);
  sync();
}

void TemplateDetailScreen::create() {
  if (busy_) return;
  busy_ = true;
  // Shows the busy state before the work starts.
  sync();
  // The document is small and built here; the store encodes and writes it off the UI thread.
  createAndOpen(this, container_, [this] {
    // The same palette goes into the document and into the request below, so the two agree. mine_
    // holds the user's own palettes as far as they have arrived by now.
    const PalettePtr palette = WalkTemplate::palette(paletteName_, *container_.read(paletteCatalogProvider), mine_);
    ProjectDraft draft;
    draft.document = WalkTemplate::document(spec_, palette);
    NewProjectSpec& request = draft.spec;
    request.name = projectName(spec_);
    request.kind = ProjectKind::animation;
    request.width = spec_.size;
    request.height = spec_.size;
    request.palette = palette;
    request.indexed = false;
    return draft;
  }).whenDone(guarded(this, &TemplateDetailScreen::toast, [this](const Future<ProjectSummary>& done) {
    // Cleared before the result is looked at, so the page can be used again after a failure as
    // well as after a success.
    busy_ = false;
    sync();
    if (done.hasError()) toast(kCreateFailurePrefix + failureText(done.error()));
  }));
}

void TemplateDetailScreen::back() { router_->go(Locations::of(ScreenIds::kLibrary)); }

void TemplateDetailScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Returns without calling the base class, so the key counts as handled and isn't passed on to
    // the parent.
    runGuarded(this, &TemplateDetailScreen::toast, [this] { back(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void TemplateDetailScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Takes the keyboard each time the page appears, so Escape works without a click first.
  setFocus(Qt::OtherFocusReason);
}

void TemplateDetailScreen::sync() {
  // Wraps a callback so that a failure in it ends in a toast instead of an exception thrown into
  // the view.
  const auto act = [this](auto fn) { return guarded(this, &TemplateDetailScreen::toast, std::move(fn)); };
  TemplateDetailView::State state;
  state.spec = spec_;
  state.paletteName = paletteName_;
  // Passes the clamped frame, not frame_, because a picked frame is stored unchecked.
  state.frame = shownFrame();
  state.guides = guides_;
  state.playing = player_->isPlaying();
  state.busy = busy_;
  state.onBack = act([this] { back(); });
  state.onSize = act([this](int n) { setSize(n); });
  state.onDirections = act([this](int n) { setDirections(n); });
  state.onFrames = act([this](int n) { setFrames(n); });
  state.onPalette = act([this](const QString& name) { setPalette(name); });
  state.onPickFrame = act([this](int i) { pickFrame(i); });
  state.onToggleGuide = act([this](WalkGuide guide) { toggleGuide(guide); });
  state.onTogglePlay = act([this] { togglePlay(); });
  state.onCreate = act([this] { create(); });
  view_->setState(std::move(state));
}

void TemplateDetailScreen::toast(const QString& text) { showToast(this, text); }

}  // namespace quorvel
