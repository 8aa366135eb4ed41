/*
 * Holds the palette page's state and carries out its actions. The fields for the selected name,
 * colour index, hue shift and unsaved draft are the source; sync() turns them, the library's list
 * and the open editor into a new PaletteView::State, whose callbacks lead back to the methods
 * here. Edits go to the draft first and are shown from it, then commitDraft() stores it with one
 * such store running at a time. Failures caught by the guards go to say(), which shows the text
 * and syncs again.
 */
#include "app/src/screens/palette/palette_screen.h"

#include <algorithm>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/data/import/reader_failure_text.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/store_providers.h"
#include "app/src/desktop/palette_file.h"
#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/library/library_shell.h"
#include "app/src/screens/palette/palette_view.h"
#include "core/src/base/errors.h"
#include "core/src/color/color.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

namespace {

QString nameOf(const Palette& palette) { return QString::fromStdString(palette.name()); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The ramp colours the palette lacks, in ramp order.
std::vector<Color> missingFrom(const Palette& palette, const std::vector<Color>& ramp) {
  std::vector<Color> missing;
  std::copy_if(ramp.begin(), ramp.end(), std::back_inserter(missing),
               [&](Color color) { return palette.indexOf(color) < 0; });
  return missing;
}

// The five colours around the base: steps -2..+2 of the seven-step ramp.
std::vector<Color> rampAround(Color base, double hueShift) {
  const std::vector<Color> steps = ColorMath::generateRamp(base, hueShift);
  // Takes indexes 1 to 5 of the seven, dropping both ends. The middle step, index 3, thereby lands
  // at index 2, the swatch the edit pane marks as selected.
  return {steps.begin() + 1, steps.begin() + 6};
}

// Pasted text goes through the same reader as a file, under the name kPasteName. The byte view
// points into utf8, so that array must stay alive until the reader returns. Whatever the reader
// throws passes on to the caller.
PalettePtr palettePasted(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return parsePaletteFile(PaletteScreen::kPasteName,
                          ByteView(reinterpret_cast<const std::uint8_t*>(utf8.constData()), std::size_t(utf8.size())));
}

}  // namespace

PaletteScreen::PaletteScreen(ProviderContainer& container, QWidget* parent)
    : LibraryPage(container, ScreenIds::kPalette, std::nullopt, parent),
      selectedName_(nameOf(*Palettes::sweetie16())) {
  view_ = new PaletteView;
  shell()->setBody(view_);
  // Reading the library is guarded separately from the first sync(), so a failure here does not
  // keep the page from getting a state: palettes() falls back to the built-in list while there is
  // no library.
  runGuarded(this, &PaletteScreen::say, [this] {
    library_ = &this->container().read(paletteLibraryProvider);
    connect(library_, &NotifierBase::changed, this, guarded(this, &PaletteScreen::say, [this] { sync(); }));
  });
  runGuarded(this, &PaletteScreen::say, [this] { sync(); });
}

PaletteScreen::~PaletteScreen() = default;

// For work that cannot go on without the library. Code that merely shows palettes goes through
// palettes(), which has a fallback and does not throw for a missing library.
PaletteLibrary& PaletteScreen::library() const {
  if (!library_) throw StateError("The palette library no longer exists");
  return *library_;
}

// Returns a copy of the library's list, or the built-in palettes while there is no library or it
// has no list to give.
std::vector<PalettePtr> PaletteScreen::palettes() const {
  if (library_) {
    if (const std::vector<PalettePtr>* list = library_->current()) return *list;
  }
  return Palettes::builtIn();
}

// The draft comes first, so unsaved edits are what the page shows, exports and locks to. After it
// comes the library palette of the selected name, then the first in the list, which covers a
// selected palette that has gone. Null only when the list is empty, so callers test for it.
PalettePtr PaletteScreen::current() const {
  if (draft_ && nameOf(*draft_) == selectedName_) return draft_;
  const std::vector<PalettePtr> list = palettes();
  const auto found = std::find_if(list.begin(), list.end(), [&](const PalettePtr& p) { return nameOf(*p) == selectedName_; });
  if (found != list.end()) return *found;
  return list.empty() ? nullptr : list.front();
}

// Clamps on reading and leaves colorIndex_ as it is. With 16 colours an index of 20 reads as 15;
// with none, count - 1 is -1 and the inner max makes the range 0..0, so callers must still check
// for an empty palette.
int PaletteScreen::shownIndex() const {
  const PalettePtr shown = current();
  const int count = shown ? int(shown->colors().size()) : 0;
  return std::clamp(colorIndex_, 0, std::max(0, count - 1));
}

// Looked up afresh on each call rather than kept, since the session's controller can change while
// the page is open. Callers treat null as no open canvas.
EditorController* PaletteScreen::liveController() const {
  return container().read(editorSessionProvider)->controller();
}

// Moves to another palette and drops unsaved edits. Raising lineage_ marks a store still running
// as belonging to the earlier selection, so that its result will not change the name or the draft
// chosen since.
void PaletteScreen::select(const PalettePtr& palette) {
  selectedName_ = nameOf(*palette);
  colorIndex_ = std::clamp(colorIndex_, 0, std::max(0, int(palette->colors().size()) - 1));
  draft_.reset();
  ++lineage_;
  sync();
}

void PaletteScreen::setColorIndex(int index) {
  colorIndex_ = index;
  sync();
}

void PaletteScreen::setHueShift(double degrees) {
  hueShift_ = degrees;
  sync();
}

// Builds on current(), which is the draft itself once there is one, so successive edits add up.
// The result is a new palette object; nothing is stored until commitDraft().
void PaletteScreen::editColor(Color color) {
  const PalettePtr shown = current();
  if (!shown || shown->colors().empty()) return;
  draft_ = shown->withColor(shownIndex(), color);
  sync();
}

// Without a draft there is nothing to store, as when a slider is released unmoved. While a store
// runs, further commits merge into one follow-up that takes the draft as it stands then: three
// commits during one store lead to a single further store. A later toast replaces an earlier
// queued one, but a commit without a toast leaves it.
void PaletteScreen::commitDraft(std::optional<QString> successToast) {
  if (!draft_) return;
  if (storing_) {
    storeQueued_ = true;
    if (successToast) queuedToast_ = std::move(successToast);
    return;
  }
  startStore(std::move(successToast));
}

// Sends the current draft to the library: a built-in palette is added as a renamed copy, an own
// one replaces the entry of its name. The palette pointer and the lineage are captured so that the
// completion can tell whether the draft or the selection has moved on meanwhile.
void PaletteScreen::startStore(std::optional<QString> successToast) {
  const PalettePtr committed = draft_;
  const bool builtIn = PaletteLibrary::isBuiltIn(*committed);
  const int lineage = lineage_;
  storing_ = true;
  PaletteLibrary& palettes = library();
  futureFrom([&] {
    return builtIn ? palettes.add(committed->renamed(committed->name() + kOwnCopySuffix.toStdString()))
                   : palettes.replace(committed->name(), committed);
  }).whenDone(guarded(this, &PaletteScreen::say, [this, committed, builtIn, lineage, successToast](const Future<PalettePtr>& done) {
    if (done.hasError()) return storeFailed(committed, lineage, failureText(done.error()));
    stored(committed, done.result(), builtIn, lineage, successToast);
  }));
}

// Brings the page in line with a finished store. Say a built-in palette's draft A is being stored
// and a slider makes draft B: B stays, takes the name of the stored copy, and selectedName_
// follows, so current() still finds B. If another palette was selected meanwhile, the draft and
// the selection are left alone.
void PaletteScreen::stored(const PalettePtr& committed, const PalettePtr& result, bool wasBuiltIn, int lineage,
                           const std::optional<QString>& successToast) {
  storing_ = false;
  if (lineage == lineage_) {
    // Edits made while the store ran stay as the draft, now under the name the palette was stored as.
    if (draft_ == committed) {
      // The comparison is by pointer: the same object means no edit came after the commit, so the
      // library's version can take over.
      draft_.reset();
    } else if (draft_ && wasBuiltIn) {
      draft_ = draft_->renamed(result->name());
    }
    if (wasBuiltIn) selectedName_ = nameOf(*result);
  }
  // Comes after the renaming above, so that a queued draft of a built-in palette is stored under
  // its copy's name. storing_ is already false by then, and startStore() sets it again.
  startQueuedStore();
  // say() ends in sync() itself, so the page is rebuilt on both paths.
  if (successToast) return say(*successToast);
  sync();
}

void PaletteScreen::storeFailed(const PalettePtr& committed, int lineage, const QString& text) {
  storing_ = false;
  // The page shows what the library holds again: the palette whose store failed is dropped. A draft
  // edited from it since holds that edit too; its own store, waiting or still to come, decides.
  if (lineage == lineage_ && draft_ == committed) draft_.reset();
  startQueuedStore();
  say(kStoreFailurePrefix + text);
}

// A queued commit whose draft was dropped, for instance by select(), is forgotten along with its
// toast.
void PaletteScreen::startQueuedStore() {
  const bool queued = storeQueued_ && draft_;
  std::optional<QString> toast = std::move(queuedToast_);
  storeQueued_ = false;
  // Moving from an optional leaves it engaged with a moved-from string, so it has to be reset;
  // otherwise a later queued store would announce an empty text.
  queuedToast_.reset();
  if (queued) startStore(std::move(toast));
}

// Works out the missing colours again against the palette shown now, as the ramp was fixed when
// the button's action was made. Both refusals come before the draft is touched.
void PaletteScreen::addRamp(const std::vector<Color>& ramp) {
  const PalettePtr shown = current();
  if (!shown) return;
  const std::vector<Color> missing = missingFrom(*shown, ramp);
  if (missing.empty()) return say(kRampPresent);
  // All or nothing: with room for two colours and three missing, none is added.
  if (shown->colors().size() + missing.size() > std::size_t(kMaxColors)) return say(kRampTooMany);
  draft_ = shown->withAdded(missing);
  commitDraft(QStringLiteral("Đã thêm ") + QString::number(missing.size()) + QStringLiteral(" màu"));
  // The store reports back later; this shows the added colours from the draft at once.
  sync();
}

// The prompt's validator runs the real reader and discards the palette, so text is accepted on the
// same terms as the parse that follows the prompt. That second parse is the one whose result is
// added.
void PaletteScreen::pasteCodes() {
  AskTextOptions options;
  options.confirm = kPasteConfirm;
  options.hint = kPasteHint;
  options.validate = [](const QString& text) -> std::optional<QString> {
    if (text.isEmpty()) return std::nullopt;  // the prompt's own "empty" text stands
    try {
      palettePasted(text);
    } catch (const FormatError&) {
      // FormatError has its own fixed text and must be caught before the general handler, which
      // would take it as well. There, current_exception() is valid because the handler is still
      // active.
      return kNoCodes;
    } catch (...) {
      return asSentence(readerFailureText(std::current_exception(), kPasteName));
    }
    return std::nullopt;
  };
  askText(this, kPasteTitle, options)
      .whenDone(guarded(this, &PaletteScreen::say, [this](const Future<std::optional<QString>>& asked) {
        const std::optional<QString> text = asked.result();
        if (!text) return;
        futureFrom([&] { return library().add(palettePasted(*text)); })
            .whenDone(guarded(this, &PaletteScreen::say, [this](const Future<PalettePtr>& done) {
              if (done.hasError()) return say(kStoreFailurePrefix + failureText(done.error()));
              const PalettePtr stored = done.result();
              // Selects the palette the library handed back, not the parsed one, so the page
              // follows the name it was stored under. Selecting comes before the message, whose
              // sync() then already shows it.
              select(stored);
              say(QStringLiteral("Đã nhập ") + QString::number(stored->colors().size()) + QStringLiteral(" màu"));
            }));
      }));
}

// Runs in three stages: pick a file, parse it in the background, add the result to the library. An
// empty pick ends it silently.
void PaletteScreen::importFile() {
  const FilePicker picker = container().read(filePickerProvider);
  futureFrom([&] { return picker(PickKind::palette); })
      .whenDone(guarded(this, &PaletteScreen::say, [this](const Future<std::optional<PickedFile>>& picked) {
        const std::optional<PickedFile> file = picked.result();
        if (!file) return;
        const QString fileName = file->name;
        // The task owns a copy of the file and does not capture the page, so the byte view stays
        // valid and parsing does not depend on the page still existing. The library is left to the
        // completion callback.
        runInBackground<PalettePtr>([file = *file] { return parsePaletteFile(file.name, ByteView(file.bytes)); })
            .whenDone(guarded(this, &PaletteScreen::say, [this, fileName](const Future<PalettePtr>& parsed) {
              // The reader's refusal is told as a reading failure; the library's, as a failed save.
              if (parsed.hasError()) {
                return say(QStringLiteral("Không đọc được ") + fileName + QStringLiteral(": ") +
                           readerFailureText(parsed.error(), fileName));
              }
              futureFrom([&] { return library().add(parsed.result()); })
                  .whenDone(guarded(this, &PaletteScreen::say, [this](const Future<PalettePtr>& done) {
                    if (done.hasError()) return say(kStoreFailurePrefix + failureText(done.error()));
                    const PalettePtr stored = done.result();
                    select(stored);
                    say(QStringLiteral("Đã nhập ") + nameOf(*stored) + QStringLiteral(" · ") +
                        QString::number(stored->colors().size()) + QStringLiteral(" màu"));
                  }));
            }));
      }));
}

// Exports what is shown, unsaved draft included. The palette and the file name are captured by
// value, and edits make new palette objects, so changes made while the export runs do not reach
// the file.
void PaletteScreen::exportHex() {
  const PalettePtr shown = current();
  if (!shown) return;
  const QString name = FileNames::slug(nameOf(*shown)) + QString::fromUtf8(paletteFormatExtension(PaletteFormat::hex));
  ExportJob<> job{
      .notice = [this](const QString& text) { say(text); },
      .prepare =
          [shown, name] {
            return [shown, name] { return ExportBuild<>{{{name, PaletteIO::encode(*shown, PaletteFormat::hex)}}}; };
          },
      .done = [this](const ExportSaved<>& saved) { say(QStringLiteral("Đã xuất → ") + saved.paths.front()); },
  };
  runExport(this, container(), std::move(job));
}

// Looks up both the palette and the editor at the time of the press, since either may have changed
// after the button was set up. An unsaved draft is locked to as it stands.
void PaletteScreen::lockCanvas() {
  const PalettePtr shown = current();
  EditorController* live = liveController();
  if (!shown || !live) return;
  const std::int64_t changed = live->lockToPalette(*shown);
  say(QStringLiteral("Canvas ") + quoted(live->name()) + QStringLiteral(" đã khoá vào ") + nameOf(*shown) +
      QStringLiteral(" · ") + QString::number(changed) + QStringLiteral(" pixel đổi màu"));
}

// Shows a message and rebuilds the view. As the handler for the page's guarded actions it also
// brings the controls back in line with the fields after an action that failed halfway.
void PaletteScreen::say(const QString& text) {
  showToast(this, text);
  // A rebuild that fails says so in place of the message; it cannot come back here.
  runGuarded(this, [](PaletteScreen& screen, const QString& failure) { showToast(&screen, failure); }, [this] { sync(); });
}

// Rebuilds the whole view state from the fields, so a method that changes a field has to end here,
// directly or through say(). With no palette to show, the edit part keeps its defaults and its
// null palette makes the edit pane hide its content.
void PaletteScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &PaletteScreen::say, std::move(fn)); };
  const std::vector<PalettePtr> list = palettes();
  const PalettePtr shown = current();
  EditorController* live = liveController();

  PaletteView::State state;
  for (const PalettePtr& palette : list) state.list.items.push_back({palette, PaletteLibrary::isBuiltIn(*palette)});
  state.list.selectedName = shown ? nameOf(*shown) : QString();
  state.list.onSelect = act([this](const PalettePtr& palette) { select(palette); });
  state.list.onImport = act([this] { importFile(); });
  state.list.onPaste = act([this] { pasteCodes(); });

  PaletteEditPane::State& edit = state.edit;
  if (shown) {
    const int index = shownIndex();
    const std::size_t count = shown->colors().size();
    const Color color = count == 0 ? 0 : shown->colors()[std::size_t(index)];
    edit.palette = shown;
    edit.index = index;
    edit.info = QString::number(count) + QStringLiteral(" / ") + QString::number(kMaxColors) + QStringLiteral(" màu");
    if (live) {
      edit.info += QStringLiteral(" · canvas ") + quoted(live->name()) + QStringLiteral(" dùng ") +
                   nameOf(*live->document().palette);
      edit.onLock = act([this] { lockCanvas(); });
      edit.lockTooltip = QStringLiteral("Mọi pixel về màu gần nhất của ") + nameOf(*shown);
    } else {
      edit.lockTooltip = PaletteEditPane::kLockDisabledTooltip;
    }
    edit.onIndexed = act([this] { go(Locations::of(ScreenIds::kIndexedColor)); });
    edit.onExport = act([this] { exportHex(); });
    edit.onPick = act([this](int picked) { setColorIndex(picked); });
    // Name, index and colour value together form the identity, so a slider step, a pick or an edit
    // restarts the hex field, while a sync for another reason, such as a new hue shift, leaves
    // half-typed text in place.
    edit.hexIdentity = QStringLiteral("hex-") + nameOf(*shown) + QLatin1Char('-') + QString::number(index) +
                       QLatin1Char('-') + QString::number(color);
    edit.onHexSubmit = act([this](Color entered) {
      // The edit has to come first: commitDraft() stores draft_ and does nothing without one.
      editColor(entered);
      commitDraft();
    });
    // An empty palette has no colour to take apart, so the slider actions and the ramp are left
    // unset.
    if (count > 0) {
      const Hsv hsv = Hsv::fromRgba(color);
      edit.hue = hsv.h();
      edit.saturation = hsv.s();
      edit.value = hsv.v();
      // Each slider replaces its one component of the colour shown when it moves.
      const auto component = [this, act](auto change) {
        return act([this, change](double value) {
          // Read when the slider moves, not captured at sync time, so each step starts from the
          // draft that the previous step left.
          const PalettePtr now = current();
          if (!now || now->colors().empty()) return;
          editColor(change(Hsv::fromRgba(now->colors()[std::size_t(shownIndex())]), value).toRgba());
        });
      };
      edit.onHue = component([](const Hsv& c, double h) { return Hsv(h, c.s(), c.v(), c.a()); });
      edit.onSaturation = component([](const Hsv& c, double s) { return Hsv(c.h(), s, c.v(), c.a()); });
      edit.onValue = component([](const Hsv& c, double v) { return Hsv(c.h(), c.s(), v, c.a()); });
      // The steps above change only the draft; this is where a slider movement gets stored.
      edit.onSliderEnd = act([this] { commitDraft(); });
      edit.ramp = rampAround(color, hueShift_);
    }
    // The note announces what an edit will do, so it goes away as soon as a draft exists.
    edit.builtInNote = PaletteLibrary::isBuiltIn(*shown) && !draft_;
    edit.hueShift = hueShift_;
    edit.onHueShift = act([this](double degrees) { setHueShift(degrees); });
    // A separate copy for the add action: edit.ramp leaves with the state below, and the button
    // must add from the same ramp its label counted.
    const std::vector<Color> ramp = edit.ramp;
    const std::size_t missing = missingFrom(*shown, ramp).size();
    // With every colour of the ramp in the palette there is nothing to add: the button says so and is
    // disabled, rather than offering to add none.
    if (missing == 0) {
      edit.addRampLabel = kRampPresent;
    } else {
      edit.addRampLabel = QStringLiteral("Thêm ") + QString::number(missing) + QStringLiteral(" màu của dải vào bảng màu");
      edit.onAddRamp = act([this, ramp] { addRamp(ramp); });
    }
  }
  view_->setState(std::move(state));
}

}  // namespace quorvel
