/*
 * Runs the publish dialog: it holds the user's choices, sends the chosen palette and shows how the
 * send goes. The page owns the state and the view only displays it; a handler changes some fields
 * and then calls sync(), which builds a complete PublishView::State and hands it over with fresh
 * callbacks. A send moves from submit() through progress reports to either published_ or error_.
 * Handlers run guarded, and their failures arrive in fail(), which puts them in the hint.
 */
#include "app/src/screens/publish/publish_screen.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/publish/publish_view.h"

namespace quorvel {

using namespace Qt::StringLiterals;

PublishScreen::PublishScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), router_(container.read(routerProvider)), repository_(container.read(communityRepositoryProvider)) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new PublishView;
  layout->addWidget(view_);
  // The view must exist by now, as sync() writes to it; this gives it a full state and its
  // callbacks before the palettes arrive.
  runGuarded(this, &PublishScreen::fail, [this] { sync(); });
  // Palettes at hand are shown in the page's first paint.
  whenDoneOrNow<std::vector<MyPalette>>(
      futureFrom([this] { return repository_->myPalettes(); }),
      guarded(this, &PublishScreen::fail, [this](const Future<std::vector<MyPalette>>& done) {
        mine_ = done.result();
        if (!mine_.empty()) name_ = mine_.front().name;
        sync();
      }));
}

PublishScreen::~PublishScreen() = default;

// Null while there are no palettes or the index is out of range. The pointer leads into mine_, so
// it must not be kept across a change of that list.
const MyPalette* PublishScreen::palette() const {
  if (mine_.empty() || picked_ < 0 || picked_ >= int(mine_.size())) return nullptr;
  return &mine_[std::size_t(picked_)];
}

PublishRequest PublishScreen::request() const {
  PublishRequest request;
  request.paletteId = palette() ? palette()->id : QString();
  request.name = name_;
  request.tags = tags_;
  request.license = license_;
  request.visibility = visibility_;
  request.confirmed = owns_;
  return request;
}

// progress_ is tested for presence, not for its value, so a send at 0 percent already blocks
// another one.
bool PublishScreen::canSubmit() const { return palette() && !progress_ && !request().problem(); }

void PublishScreen::close() { router_->go(Locations::of(ScreenIds::kLibrary)); }

void PublishScreen::pick(int index) {
  if (index < 0 || index >= int(mine_.size())) return;
  picked_ = index;
  // A picked palette names the field again, replacing what was typed.
  name_ = mine_[std::size_t(index)].name;
  sync();
}

void PublishScreen::toggleTag(const QString& tag) {
  // Removal is tried first, so a chosen tag can be dropped even at the limit. At the limit a new
  // tag is ignored, and sync() still shows the unchanged list.
  if (tags_.contains(tag)) {
    tags_.removeAll(tag);
  } else if (tags_.size() < PublishRequest::kMaxTags) {
    tags_.append(tag);
  }
  sync();
}

void PublishScreen::toggleOwns() {
  owns_ = !owns_;
  sync();
}

void PublishScreen::setLicense(PublishLicense license) {
  license_ = license;
  sync();
}

void PublishScreen::setVisibility(PublishVisibility visibility) {
  visibility_ = visibility;
  sync();
}

void PublishScreen::submit() {
  if (!canSubmit()) return;
  // Marks the send as running before the repository is called, so a further submit() stops at the
  // check above.
  progress_ = 0;
  error_.reset();
  sync();
  const auto onProgress = guarded(this, &PublishScreen::fail, [this](int percent) {
    // A report after the send ended (or for a page already gone) changes nothing.
    if (!progress_) return;
    progress_ = percent;
    sync();
  });
  const PublishRequest sent = request();
  futureFrom([&] { return repository_->publishPalette(sent, onProgress); })
      .whenDone(guarded(this, &PublishScreen::fail, [this](const Future<PublishedPalette>& done) {
        // Cleared first, whatever the outcome: late progress reports are then ignored, and sync()
        // no longer shows a running send.
        progress_.reset();
        if (done.hasError()) {
          error_ = kSendFailurePrefix + failureText(done.error());
        } else {
          published_ = done.result();
        }
        sync();
      }));
}

void PublishScreen::again() {
  published_.reset();
  // The ownership confirmation belongs to one palette and has to be given anew; tags, licence and
  // visibility carry over.
  owns_ = false;
  // Moves on to the next palette and wraps around: with three, index 2 leads to 0; with one, it is
  // picked again. pick() does the sync itself.
  if (!mine_.empty()) return pick((picked_ + 1) % int(mine_.size()));
  sync();
}

void PublishScreen::fail(const QString& text) {
  // A failing handler is reported where a failed send is: in the hint, until the next send.
  progress_.reset();
  error_ = kSendFailurePrefix + text;
  // The handler here does nothing on purpose: passing a failure of sync() to fail() would call
  // sync() again and could go on without end.
  runGuarded(this, [](PublishScreen&, const QString&) {}, [this] { sync(); });
}

void PublishScreen::keyPressEvent(QKeyEvent* event) {
  // A plain Escape is consumed here; other keys go to the base class, which lets them travel on to
  // the parent.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    runGuarded(this, &PublishScreen::fail, [this] { close(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void PublishScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Takes the keyboard at each show, so Escape works before anything has been clicked.
  setFocus(Qt::OtherFocusReason);
}

void PublishScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &PublishScreen::fail, std::move(fn)); };
  PublishView::State state;
  state.mine = mine_;
  state.picked = picked_;
  state.name = name_;
  state.tags = tags_;
  state.license = license_;
  state.visibility = visibility_;
  state.owns = owns_;
  state.sending = progress_.has_value();
  state.published = published_;
  const PublishRequest asked = request();
  // The order decides which hint wins: an error, then a running send, then the request's first
  // obstacle, and the ready text when there is none.
  if (error_) {
    state.hint = *error_;
    state.hintTone = PublishView::HintTone::error;
  } else if (progress_) {
    state.hint = u"Đang tải lên… "_s + QString::number(*progress_) + u"%"_s;
    state.hintTone = PublishView::HintTone::sending;
  } else {
    state.hint = asked.problem().value_or(u"Sẵn sàng chia sẻ"_s);
  }
  state.canSubmit = canSubmit();
  const MyPalette* chosen = palette();
  if (chosen) state.previewColors = chosen->colors;
  // A blank name, such as spaces alone, falls back to the palette's own; otherwise the name is
  // shown as typed, untrimmed.
  state.previewTitle = !name_.trimmed().isEmpty() ? name_ : chosen ? chosen->name : QString();
  // Five colours and no tags read "5 màu · chưa có thẻ · " and the licence tag; with several tags
  // the first stands for them.
  state.previewMeta = QString::number(chosen ? chosen->colors.size() : 0) + u" màu · "_s +
                      (tags_.isEmpty() ? u"chưa có thẻ"_s : tags_.front()) + u" · "_s + PublishLicenses::tag(license_);
  state.onClose = act([this] { close(); });
  state.onPick = act([this](int index) { pick(index); });
  state.onName = act([this](const QString& text) {
    name_ = text;
    sync();
  });
  state.onToggleTag = act([this](const QString& tag) { toggleTag(tag); });
  state.onToggleOwns = act([this] { toggleOwns(); });
  state.onLicense = act([this](PublishLicense license) { setLicense(license); });
  state.onVisibility = act([this](PublishVisibility visibility) { setVisibility(visibility); });
  state.onSubmit = act([this] { submit(); });
  state.onAgain = act([this] { again(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
