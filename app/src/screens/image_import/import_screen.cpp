/*
 * Drives the import page as a loop: an event changes the source or the settings, applyChange
 * starts a conversion on a worker, and sync pushes a new state to the view, whose callbacks lead
 * back into the same methods. Worker results arrive through whenDone, where a number taken at the
 * start is compared with the latest one, so they may land in any order. Failures end in error_,
 * which stays until a later load succeeds, a creation starts or another failure replaces it.
 */
#include "app/src/screens/image_import/import_screen.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/import/reader_failure_text.h"
#include "app/src/desktop/pending_import.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/image_import/import_view.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

// A 256 by 256 picture gives "256²", a 320 by 200 one "320×200".
QString sizeText(const PixelBuffer& pixels) {
  if (pixels.width() == pixels.height()) return QString::number(pixels.width()) + u'²';
  return QString::number(pixels.width()) + u'×' + QString::number(pixels.height());
}

}  // namespace

ImportScreen::ImportScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new ImportView(this);
  layout->addWidget(view_);
  // The view has to exist by now, because sync hands it a state without checking for null. The
  // empty change only starts the first conversion, so the page opens with the sunset as its
  // source.
  runGuarded(this, &ImportScreen::showError, [this] {
    picture_ = ImportPicture::sample();
    applyChange([] {});
  });
  // A picture dropped on the window waits for this page; it is taken after the page is built, so the
  // provider does not change while the page is being made.
  runGuarded(this, &ImportScreen::showError, [this] {
    const std::shared_ptr<PendingImport> pending = container_.read(pendingImportProvider);
    if (const std::optional<PickedFile>& waiting = pending->state()) {
      loadPicked(*waiting);
      // The zero timer fires once control is back in the event loop, and having this as its
      // context drops the call if the page is gone by then. The captured pointer keeps the pending
      // import alive in between.
      QTimer::singleShot(0, this, [take = guarded(this, &ImportScreen::showError, [pending] { pending->take(); })]() mutable {
        take();
      });
    }
  });
}

ImportScreen::~ImportScreen() = default;

void ImportScreen::loadPicked(const PickedFile& picked) {
  const std::uint64_t generation = ++generation_;
  ++loads_;
  sync();
  Future<ImportPicture> decoded = runInBackground<ImportPicture, PickedFile>(
      picked, std::function<ImportPicture(const PickedFile&)>(&ImportPicture::decode));
  // Copied because picked is only a reference and may be gone when the worker finishes.
  const QString name = picked.name;
  decoded.whenDone(guarded(this, &ImportScreen::showError, [this, generation, name](const Future<ImportPicture>& done) {
    // Counted down before the generation check, since a dropped load has ended too and loading()
    // would otherwise stay true. With picks 1 and 2 running, pick 1 finds generation_ at 2 and
    // changes nothing else.
    --loads_;
    // An older pick that finishes after a newer one has started is dropped, whatever its outcome.
    if (generation != generation_) return sync();
    // A failed load leaves picture_ and the current result as they were.
    if (done.hasError()) {
      error_ = QStringLiteral("Không mở được ") + name + QStringLiteral(": ") + readerFailureText(done.error(), name);
      return sync();
    }
    applyChange([this, &done] {
      picture_ = done.result();
      error_.reset();
    });
  }));
}

void ImportScreen::pickImage() {
  const FilePicker picker = container_.read(filePickerProvider);
  futureFrom([&] { return picker(PickKind::image); })
      .whenDone(guarded(this, &ImportScreen::showError, [this](const Future<std::optional<PickedFile>>& done) {
        if (const std::optional<PickedFile>& picked = done.result()) loadPicked(*picked);
      }));
}

void ImportScreen::setSize(int target) {
  applyChange([&] { settings_.target = target; });
}

void ImportScreen::setDither(bool dither) {
  applyChange([&] { settings_.dither = dither; });
}

void ImportScreen::setPalette(const PalettePtr& palette) {
  applyChange([&] { settings_.palette = palette; });
}

void ImportScreen::applyChange(const std::function<void()>& change) {
  // The change goes first because convert copies the settings and the source pointer; sync goes
  // last and shows the new settings beside the old result until the conversion lands.
  change();
  convert();
  sync();
}

void ImportScreen::convert() {
  const std::uint64_t conversion = ++conversion_;
  converting_ = true;
  const ImportSettings settings = settings_;
  // The task holds its own pointer to the pixels and a copy of the settings, so later changes to
  // the members do not reach a running conversion.
  Future<PixelBufferPtr> converted = runInBackground<PixelBufferPtr>([source = picture_.pixels, settings] {
    return settings.converterFor(*source).convert(*source);
  });
  converted.whenDone(guarded(this, &ImportScreen::showError, [this, conversion, settings](const Future<PixelBufferPtr>& done) {
    // An older conversion that finishes after a newer one has started is dropped, whatever its outcome.
    if (conversion != conversion_) return;
    // Cleared before result() can throw, so a failed conversion does not leave converting() true;
    // result_ and its palette then stay as they were.
    converting_ = false;
    result_ = done.result();  // rethrows the conversion's failure into showError
    resultPalette_ = settings.palette;
    sync();
  }));
}

void ImportScreen::createCanvas() {
  if (busy_) return;
  busy_ = true;
  error_.reset();
  sync();
  // The document converts the whole picture twice (the art and the reference layer): a worker's job.
  createAndOpen(this, container_, [this] {
    // Works from the source and the settings rather than from result_, which may still belong to
    // earlier settings.
    return runInBackground<ProjectDraft>([source = picture_.pixels, settings = settings_, name = projectName()] {
      ProjectDraft draft;
      draft.document = ImportResults::document(*source, settings);
      draft.spec = ImportResults::spec(name, *draft.document, settings);
      return draft;
    });
  }).whenDone(guarded(this, &ImportScreen::creationFailed, [this](const Future<ProjectSummary>& done) {
    done.result();  // rethrows the creation's failure into creationFailed
    busy_ = false;
    sync();
  }));
}

void ImportScreen::creationFailed(const QString& text) {
  busy_ = false;
  showError(kCreateFailurePrefix + text);
}

void ImportScreen::showError(const QString& text) {
  error_ = text;
  if (view_) sync();
}

void ImportScreen::go(const QString& location) {
  runGuarded(this, &ImportScreen::showError, [&] { router_->go(location); });
}

void ImportScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::background));
}

void ImportScreen::sync() {
  ImportView::State state;
  const auto act = [this](auto fn) { return guarded(this, &ImportScreen::showError, std::move(fn)); };
  if (picture_.pixels) {
    state.sourceCaption = picture_.name + QStringLiteral(" · ") + sizeText(*picture_.pixels);
    state.sourcePreview = picture_.preview;
    state.sourceSize = QSize(picture_.pixels->width(), picture_.pixels->height());
  }
  // Until the first conversion lands there is no result, and its caption and note stay empty.
  if (result_) {
    const QString paletteName = QString::fromStdString(resultPalette_->name());
    state.resultCaption = QString::number(result_->width()) + QStringLiteral(" × ") +
                          QString::number(result_->height()) + QStringLiteral(" px · ") + paletteName;
    state.result = result_;
    // The pixel count is widened to 64 bits before multiplying, so the product is not computed in
    // int; 48 by 48 gives 2304.
    state.note = {QStringLiteral("Dùng ") + QString::number(ImportResults::usedColors(*result_)) + QStringLiteral(" / ") +
                      QString::number(resultPalette_->colors().size()) + QStringLiteral(" màu · ") +
                      QString::number(std::int64_t{result_->width()} * result_->height()) + QStringLiteral(" pixel"),
                  QStringLiteral("Ảnh gốc giữ ở lớp tham chiếu (ẩn), mờ 30%")};
  }
  state.settings = settings_;
  state.error = error_;
  state.busy = busy_;
  state.onBack = act([this] { go(Locations::gallery()); });
  state.onPick = act([this] { pickImage(); });
  state.onCreate = act([this] { createCanvas(); });
  state.onSize = act([this](int target) { setSize(target); });
  state.onPalette = act([this](const PalettePtr& palette) { setPalette(palette); });
  state.onDither = act([this](bool dither) { setDither(dither); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
