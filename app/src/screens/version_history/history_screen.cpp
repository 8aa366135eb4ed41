/*
 * Drives the version history: it keeps the version list, the selection, the loaded document and
 * the timelapse position, and turns them into one view state. Handlers change members first and
 * then call sync, which rebuilds the whole state from them. reload fills the list and passes it to
 * chooseDefault, which may call select, which loads the document that copying and restoring need.
 * Results arrive later through guarded callbacks, so they check that the selection or busy flag
 * they depend on still holds. sync has to run once before anything uses comparison_, because it
 * creates it.
 */
#include "app/src/screens/version_history/history_screen.h"

#include <algorithm>
#include <utility>

#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/platform/target_platform.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/version_history/history_texts.h"
#include "app/src/screens/version_history/history_view.h"
#include "app/src/screens/version_history/lapse_pictures.h"
#include "app/src/screens/version_history/version_comparison.h"

namespace quorvel {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

HistoryScreen::HistoryScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent),
      container_(container),
      access_(container, DemoDoc::knight),
      store_(container.read(versionStoreProvider)),
      router_(container.read(routerProvider)),
      clock_(container.read(clockProvider)) {
  access_.offerUndo(*this);
  lapsePictures_ = new LapsePictures(this);
  // A picture that gets ready later only triggers another sync, which asks lapsePictures_ for it
  // again.
  connect(lapsePictures_, &LapsePictures::ready, this, guarded(this, &HistoryScreen::toast, [this] { sync(); }));
  lapse_ = new QVariantAnimation(this);
  connect(lapse_, &QVariantAnimation::valueChanged, this,
          guarded(this, &HistoryScreen::toast, [this](const QVariant& value) {
            lapseValue_ = std::clamp(value.toDouble(), 0.0, 1.0);
            sync();
          }));
  // When playback reaches the end, isPlaying turns false without a press, and this sync brings the
  // play icon back. Qt does not emit finished for a stop midway, which is why toggleLapse and
  // scrub call sync themselves.
  connect(lapse_, &QAbstractAnimation::finished, this, guarded(this, &HistoryScreen::toast, [this] { sync(); }));

  view_ = new HistoryView(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_);

  runGuarded(this, &HistoryScreen::toast, [this] {
    // Every notice of the session (a new automatic version, a milestone, another document) lists again.
    connect(&access_.session(), &EditorSession::changed, this,
            guarded(this, &HistoryScreen::toast, [this] { reload(); }));
    // Goes before reload: it creates comparison_, which chooseDefault dereferences, and it shows
    // the screen before the list has arrived.
    sync();
    reload();
  });
}

HistoryScreen::~HistoryScreen() = default;

// A session without an id uses kNoneKey, so the store is given a key in either case.
QString HistoryScreen::versionKey() { return access_.session().id().value_or(kNoneKey); }

// Looks the id up in the present list, so a selection whose version has been pruned counts as
// none, and chooseDefault then picks again.
std::optional<DocVersion> HistoryScreen::selected() const {
  if (!versions_ || !selectedId_) return std::nullopt;
  const auto found = std::find_if(versions_->begin(), versions_->end(),
                                  [&](const DocVersion& version) { return version.id == *selectedId_; });
  if (found == versions_->end()) return std::nullopt;
  return *found;
}

// Gives the document only while it belongs to the selected version. After a move from A to B,
// loadedDoc_ still holds A until B is in; without the id test, A would be restored under B's
// label. The first test keeps two empty ids from counting as a match.
PixelDocumentPtr HistoryScreen::actionableDoc() const {
  return loadedId_ && loadedId_ == selectedId_ ? loadedDoc_ : nullptr;
}

bool HistoryScreen::isPlaying() const { return lapse_->state() == QAbstractAnimation::Running; }

// Prunes before it lists, so versions that have just expired do not appear. The chain holds its
// own copies of the store pointer and the key and does not read them from the screen.
void HistoryScreen::reload() {
  const QString key = versionKey();
  const QDateTime at = now();
  std::shared_ptr<VersionStore> store = store_;
  futureFrom([&] { return store->prune(key, at); })
      .then([store, key](int) { return store->list(key); })
      .whenDone(guarded(this, &HistoryScreen::reloadFailed, [this](const Future<std::vector<DocVersion>>& done) {
        versions_ = done.result();
        // The list is shown at once, without waiting for the comparison that chooses a default.
        sync();
        chooseDefault(*versions_);
      }));
}

// Does nothing for an empty list or while the selection is still listed, so a repeated reload does
// not move the user's choice.
void HistoryScreen::chooseDefault(const std::vector<DocVersion>& list) {
  if (list.empty() || selected()) return;
  // The newest milestone that differs from the current picture, else the newest version: compared on a
  // worker over the thumbnails the list brought and the current frame 0, none of which is written again.
  std::vector<std::pair<QString, PixelBufferPtr>> milestones;
  // If the list is A3 (automatic), M2 (same as now), M1 (different), the candidates are M2 and M1
  // and the choice is M1. If M1 matched as well, it would be A3, the front of the list.
  for (const DocVersion& version : list) {
    if (version.milestone && version.thumbnail) milestones.emplace_back(version.id, version.thumbnail);
  }
  const PixelBufferPtr current = comparison_->current(0);
  const QString newest = list.front().id;
  // The captures are copies, and the shared pointers keep the pixels alive, so the worker reads
  // neither versions_ nor comparison_, which may be replaced meanwhile.
  runInBackground<QString>([milestones, current, newest] {
    for (const auto& [id, thumbnail] : milestones) {
      if (PixelDiff::compare(*thumbnail, *current).count > 0) return id;
    }
    return newest;
  }).whenDone(guarded(this, &HistoryScreen::reloadFailed, [this](const Future<QString>& done) {
    const QString id = done.result();
    // The user's own choice made meanwhile stands.
    if (!selected()) select(id);
  }));
}

// versions_ is left alone, so a list loaded earlier stays in the state beside the error.
void HistoryScreen::reloadFailed(const QString& text) {
  error_ = text;
  sync();
}

// The selection moves at once and the document follows. The sync before the load shows the new row
// with copy and restore disabled, unless this version is the one already loaded.
void HistoryScreen::select(const QString& id) {
  selectedId_ = id;
  loadFailure_.reset();
  sync();
  const QString key = versionKey();
  futureFrom([&] { return store_->load(key, id); })
      .whenDone(guarded(this, &HistoryScreen::toast, [this, id](const Future<PixelDocumentPtr>& done) {
        // A load that finishes after another selection is dropped, failed or not.
        if (selectedId_ != id) return;
        if (done.hasError()) {
          // loadedId_ is not changed on failure, so a version that has never loaded stays without
          // copy and restore.
          loadFailure_ = kLoadFailurePrefix + failureText(done.error());
        } else {
          loadedDoc_ = done.result();
          loadedId_ = id;
        }
        sync();
      }));
}

void HistoryScreen::milestone() {
  if (milestoneBusy_) return;
  AskTextOptions options;
  options.confirm = kMilestoneConfirm;
  options.hint = kMilestoneHint;
  options.initial = QStringLiteral("Mốc ") + HistoryTexts::hm(now());
  askText(this, HistoryView::kMilestoneLabel, options)
      .whenDone(guarded(this, &HistoryScreen::toast, [this](const Future<std::optional<QString>>& asked) {
        const std::optional<QString> name = asked.result();
        // An empty name means the dialog was cancelled. The flag is tested again because an open
        // dialog does not set it, and another one may have started saving meanwhile.
        if (!name || milestoneBusy_) return;
        milestoneBusy_ = true;
        sync();
        futureFrom([&] { return access_.session().milestone(*name); })
            .whenDone(guarded(this, failure(&HistoryScreen::milestoneBusy_, kMilestoneFailurePrefix), [this](const Future<std::optional<DocVersion>>& done) {
              // If this rethrows, the lines below are skipped and the failure handler clears
              // milestoneBusy_ instead, so the flag is released either way.
              const std::optional<DocVersion> version = done.result();
              milestoneBusy_ = false;
              sync();
              // The version may not be in versions_ yet; selected finds it once the reload that
              // follows the session's notice has brought the new list.
              if (version) select(version->id);
            }));
      }));
}

void HistoryScreen::restore() {
  const PixelDocumentPtr document = actionableDoc();
  const std::optional<DocVersion> version = selected();
  // The document must be loaded and the version still listed: the first supplies the pixels, the
  // second the label for the history entry and the toast.
  if (!document || !version) return;
  editor().restoreDocument(*document, QStringLiteral("Khôi phục ") + quoted(version->label));
  toast(QStringLiteral("Đã khôi phục ") + quoted(version->label) + QStringLiteral(" — hoàn tác bằng ") +
        commandCaption(EditorCommand::undo, keyNotationOf(currentTargetPlatform())));
  sync();
}

void HistoryScreen::copyAsProject() {
  const PixelDocumentPtr document = actionableDoc();
  const std::optional<DocVersion> version = selected();
  if (copyBusy_ || !document || !version) return;
  NewProjectSpec spec;
  spec.name = HistoryTexts::copyName(editor().name(), version->at);
  // One frame makes a sprite, two or more an animation.
  spec.kind = document->frameCount() < 2 ? ProjectKind::sprite : ProjectKind::animation;
  spec.width = document->width;
  spec.height = document->height;
  spec.palette = document->palette;
  spec.indexed = document->colorMode == ColorMode::indexed;
  copyBusy_ = true;
  sync();
  // The repository encodes on a worker: it gets a snapshot of its own, not the document shown here.
  createAndOpen(this, container_,
                [spec, copy = document->snapshot()] {
                  return ProjectDraft{spec, copy};
                })
      .whenDone(guarded(this, failure(&HistoryScreen::copyBusy_, kCopyFailurePrefix),
                        [this](const Future<ProjectSummary>& done) {
                          done.result();  // rethrows a failure into the copy's failure
                          copyBusy_ = false;
                          sync();
                        }));
}

// Stopping keeps lapseValue_, so the next press resumes from there; a press at the very end starts
// over from 0.
void HistoryScreen::toggleLapse() {
  if (isPlaying()) {
    lapse_->stop();
    sync();
    return;
  }
  const int frames = int(access_.session().timelapse().size());
  if (frames < 2) return;
  if (lapseValue_ >= 1) lapseValue_ = 0;
  // Runs forward from where it stands, at the pace of the whole length.
  const int length = HistoryTexts::lapseLengthMs(frames);
  lapse_->setStartValue(lapseValue_);
  lapse_->setEndValue(1.0);
  // With a length of 8000 ms, starting at 0.25 leaves 0.75 * 8000 = 6000 ms. Very close to the end
  // the product rounds to 0, so the duration is kept at 1 or more.
  lapse_->setDuration(std::max(1, int(std::lround((1 - lapseValue_) * length))));
  lapse_->start();
  sync();
}

// The animation is stopped first, or its next tick would overwrite the dragged position.
void HistoryScreen::scrub(double value) {
  lapse_->stop();
  lapseValue_ = std::clamp(value, 0.0, 1.0);
  sync();
}

void HistoryScreen::exportGif() {
  if (access_.session().timelapse().size() == 0) return;
  ExportJob<> job{
      .busy = &gifBusy_,
      .refresh = [this] { sync(); },
      .notice = [this](const QString& text) { toast(text); },
      .prepare =
          [this] {
            // The timelapse is copied and the scale and name are worked out now, so the returned
            // builder reads neither the session nor the editor, and strokes drawn later do not
            // enter this GIF. The shared pointer lets copies of the builder use the same pictures.
            return [pictures = std::make_shared<const Timelapse>(access_.session().timelapse()),
                    scale = HistoryTexts::gifScale(editor().document().width),
                    name = editor().name() + QStringLiteral("_timelapse.gif")] {
              return ExportBuild<>{{{name, pictures->toGif(scale)}}};
            };
          },
      .done =
          [this](const ExportSaved<>& saved) {
            toast(QStringLiteral("Đã xuất GIF → ") + saved.paths.front());
            sync();
          },
  };
  runExport(this, container_, std::move(job));
}

void HistoryScreen::toast(const QString& text) { quorvel::showToast(this, text); }

// Makes a failure handler for one busy flag, named by a member pointer. The flag is cleared before
// sync, because sync leaves out the control's callback while it is set.
std::function<void(HistoryScreen&, const QString&)> HistoryScreen::failure(bool HistoryScreen::*busy, QString prefix) {
  return [busy, prefix](HistoryScreen& screen, const QString& text) {
    screen.*busy = false;
    screen.toast(prefix + text);
    screen.sync();
  };
}

// The only place that feeds the view. It builds a fresh state each time, and leaving a callback
// unset is how an action is disabled, so each condition below must match the guard in its handler.
void HistoryScreen::sync() {
  EditorController& live = editor();
  // Also true on the first call, when live_ is still empty; that is how comparison_ comes to
  // exist.
  if (live_ != &live) {
    // The session may have replaced the controller: compare against the one there is now.
    if (live_) disconnect(live_, nullptr, this, nullptr);
    live_ = &live;
    comparison_ = std::make_unique<VersionComparison>(live);
    connect(&live, &EditorController::changed, this, guarded(this, &HistoryScreen::toast, [this] {
              sync();
              // The timelapse takes the change's picture on a worker; show it once it is in.
              access_.session().timelapseIdle().whenDone(guarded(this, &HistoryScreen::toast, [this] { sync(); }));
            }));
  }
  const auto act = [this](auto fn) { return guarded(this, &HistoryScreen::toast, std::move(fn)); };
  const QDateTime at = now();

  HistoryView::State state;
  state.subtitle = live.name() + QStringLiteral(".qvl · tự lưu mỗi 5 phút · giữ 30 ngày");
  // A notice from the editor outranks a failed load, which shows again once the notice is gone.
  state.notice = live.notice() ? live.notice() : loadFailure_;
  state.onBack = act([this] { access_.backToEditor(); });
  if (!milestoneBusy_) state.onMilestone = act([this] { milestone(); });

  state.list.error = error_;
  state.list.versions = versions_;
  state.list.selectedId = selectedId_;
  state.list.now = at;
  state.list.onSelect = act([this](const QString& id) { select(id); });

  CompareView::State& compare = state.compare;
  const PixelDocumentPtr document = actionableDoc();
  // Called even without a document, since the current picture comes from here too.
  const VersionComparison::Result result = comparison_->compare(document);
  compare.current = result.current;
  compare.currentCaption = QStringLiteral("hiện tại · ") + HistoryTexts::hm(at);
  compare.old = result.old;
  compare.diff = result.diff;
  compare.headingNote = result.diff ? QStringLiteral("khác ") + QString::number(result.diff->count) +
                                          QStringLiteral(" pixel · viền vàng = thay đổi")
                                    : QStringLiteral("chọn một phiên bản bên cạnh");
  const std::optional<DocVersion> version = selected();
  compare.oldCaption = version ? version->label.toLower() + QStringLiteral(" · ") + HistoryTexts::hm(version->at)
                               : QStringLiteral("—");
  if (document && !copyBusy_) compare.onCopy = act([this] { copyAsProject(); });
  // Copying needs only a loaded document; restoring also needs at least one differing pixel, as it
  // would otherwise change nothing visible.
  if (document && result.diff && result.diff->count != 0) compare.onRestore = act([this] { restore(); });

  const Timelapse& timelapse = access_.session().timelapse();
  const int frames = int(timelapse.size());
  compare.lapsePicture = lapsePictures_->at(timelapse, timelapse.frameAt(lapseValue_));
  compare.playing = isPlaying();
  compare.lapseValue = lapseValue_;
  compare.timeText = HistoryTexts::lapseTime(lapseValue_, HistoryTexts::lapseLengthMs(frames));
  // The cast cuts off rather than rounds: 119 seconds count as 1 minute.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timelapse.workingTime()).count();
  compare.statsLine = QString::number(timelapse.steps) + QStringLiteral(" nét · ") + QString::number(minutes) +
                      QStringLiteral(" phút vẽ");
  // Playing and scrubbing need two pictures to move between, while a GIF can be made from one.
  if (frames >= 2) {
    compare.onTogglePlay = act([this] { toggleLapse(); });
    compare.onScrub = act([this](double value) { scrub(value); });
  }
  if (frames >= 1 && !gifBusy_) compare.onGif = act([this] { exportGif(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
