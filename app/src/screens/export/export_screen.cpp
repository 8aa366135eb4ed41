/*
 * Holds the export choices and drives the page from them. A change from the options column comes
 * in through setChoices, and sync then rebuilds the entire view state, with refreshPreview
 * redrawing the image only when the choices it depends on differ. Exporting hands a job to
 * runExport: a snapshot and copies of the choices and name are taken first, then the worker
 * produces the bytes from those. Callbacks and key presses run inside guards that pass failures to
 * showFailure.
 */
#include "app/src/screens/export/export_screen.h"

#include <cmath>

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/editor/common/export_failure_text.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/export/export_formats.h"
#include "app/src/screens/export/export_view.h"
#include "app/src/screens/kit_notice/toast.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/model/palette.h"
#include "core/src/util/decimal.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

// Counts 1024 bytes to the kilobyte and keeps one decimal: 1536 bytes gives 1.5.
QString kilobytes(qsizetype bytes) { return QString::fromStdString(fixedDecimal(double(bytes) / 1024.0, 1)); }

}  // namespace

ExportScreen::ExportScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), access_(container, DemoDoc::knight) {
  // It holds the keyboard when nothing inside does (Enter exports, Escape leaves), and a click on its
  // surface keeps it there; it is no Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The view needs a frame count to be built. If the document cannot be reached, the failure is
  // reported and 1 stands in, so view_ still exists for what follows.
  int frames = 1;
  runGuarded(this, &ExportScreen::showFailure, [&] { frames = access_.editor().document().frameCount(); });
  view_ = new ExportView(frames, this);
  layout->addWidget(view_);
  // Comes after the view is in place, because sync ends by writing to view_.
  runGuarded(this, &ExportScreen::showFailure, [this] { sync(); });
}

ExportScreen::~ExportScreen() = default;

void ExportScreen::setChoices(const ExportChoices& choices) {
  choices_ = choices;
  // A full sync, since one choice can affect the size, the file name, the error and which controls
  // respond.
  sync();
}

void ExportScreen::refreshPreview() {
  const PreviewKey key{choices_.format == ExportFormat::sheet, choices_.options().layout, choices_.options().padding,
                       choices_.transparent};
  // previewKey_ is empty at first and so differs from any key, which makes the first call draw.
  // Scale is not part of the key: going from ×1 to ×8 returns here with the image kept.
  if (previewKey_ == key) return;
  // Stored before drawing, so a failure is remembered like a success: the same key keeps
  // previewError_ without trying again.
  previewKey_ = key;
  previewImage_ = nullptr;
  previewError_.reset();
  EditorController& editor = access_.editor();
  const PixelDocument& document = editor.document();
  const ExportOptions options = choices_.previewOptions();
  // Caught here so that sync can go on and show the reason in the preview box. Running out of
  // memory is covered too, as std::bad_alloc is a std::exception.
  try {
    // A sheet is shown whole; the other formats are represented by the editor's current frame at
    // scale 1.
    previewImage_ = key.sheet ? Exporter::spriteSheet(document, options).image
                              : Exporter::render(*Compositor::renderFrame(document, editor.frame()), 1,
                                                 options.background);
  } catch (const std::exception&) {
    previewError_ = asSentence(exportRefusalText(std::current_exception()));
  }
}

void ExportScreen::sync() {
  EditorController& editor = access_.editor();
  const PixelDocument& document = editor.document();
  const int frames = document.frameCount();
  const QString name = editor.name();
  // Must run before previewImage_ and previewError_ are read below.
  refreshPreview();

  ExportView::State state;
  state.title = QStringLiteral("Xuất ") + name;
  // A document without a palette shows the name of the fallback one.
  const PalettePtr& palette = document.palette ? document.palette : Palettes::sweetie16();
  state.infoLine = QString::number(document.width) + QStringLiteral(" × ") + QString::number(document.height) +
                   QStringLiteral(" · ") + QString::number(frames) + QStringLiteral(" khung · ") +
                   QString::number(std::lround(editor.averageFps())) + QStringLiteral(" fps · ") +
                   QString::fromStdString(palette->name());

  const ExportSize size = choices_.exportSize(document.width, document.height, frames);
  std::optional<QString> error = previewError_;
  // The preview's own error comes first. The size is checked separately because a scale 1 preview
  // can succeed while the enlarged file is refused; a null pointer means the size is accepted.
  if (!error) {
    if (const std::exception_ptr refused = choices_.sizeError(document.width, document.height, frames)) {
      error = asSentence(exportRefusalText(refused));
    }
  }
  state.preview = {previewImage_, error,
                   choices_.format == ExportFormat::sheet
                       ? QString::number(frames) + QStringLiteral(" khung · ") +
                             QString::number(choices_.columns(frames)) + QStringLiteral(" cột")
                       : QString::number(frames) + QStringLiteral(" khung"),
                   QString::number(size.width) + QStringLiteral(" × ") + QString::number(size.height) +
                       QStringLiteral(" px")};

  // These callbacks run from Qt event handlers, which exceptions must not leave, so each is
  // wrapped to report through showFailure.
  const auto act = [this](auto fn) { return guarded(this, &ExportScreen::showFailure, std::move(fn)); };
  state.options.choices = choices_;
  // Parts are counted for the parts format alone; the summary that shows the number is hidden
  // otherwise.
  state.options.partsCount =
      choices_.format == ExportFormat::parts ? int(partsOf(document, choices_.scope).size()) : 0;
  state.options.onChanged = act([this](const ExportChoices& next) { setChoices(next); });
  // The same cleaned name goes to the worker in exportFile.
  state.fileName = choices_.fileName(ExportNames::safe(name));
  state.busy = busy_;
  state.onExport = act([this] { exportFile(); });
  state.onClose = act([this] { backToEditor(); });
  view_->setState(std::move(state));
}

void ExportScreen::exportFile() {
  // The job carries the address of busy_, and its refresh calls sync, which passes the flag on to
  // the view.
  ExportJob<qsizetype> job{
      .busy = &busy_,
      .refresh = [this] { sync(); },
      .notice = [this](const QString& text) { showFailure(text); },
      .prepare =
          [this] {
            EditorController& editor = access_.editor();
            // The worker reads its own copy: the live document goes on being edited elsewhere meanwhile.
            std::shared_ptr<const PixelDocument> snapshot = editor.document().snapshot();
            // The name also names the entries inside the archives and the metadata's image: a name opened
            // from disk may hold "/" or "..", which must not become a path in someone's unpacked folder.
            return [snapshot, choices = choices_, name = ExportNames::safe(editor.name())] {
              ExportProduct product = ExportFormats::produce(*snapshot, choices, name);
              // Read before the bytes are moved into the result; afterwards product.bytes no
              // longer holds them.
              const qsizetype size = product.bytes.size();
              return ExportBuild<qsizetype>{{{std::move(product.fileName), std::move(product.bytes)}}, size};
            };
          },
      .done =
          [this](const ExportSaved<qsizetype>& saved) {
            sync();
            // front() relies on at least one saved path; the job above builds exactly one file.
            showToast(this, QStringLiteral("Đã xuất ") + kilobytes(saved.extra) + QStringLiteral(" KB → ") +
                                saved.paths.front());
            backToEditor();
          },
  };
  runExport(this, container_, std::move(job));
}

void ExportScreen::showFailure(const QString& text) { showToast(this, text); }

void ExportScreen::backToEditor() {
  runGuarded(this, &ExportScreen::showFailure, [this] { access_.backToEditor(); });
}

void ExportScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::background));
}

void ExportScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // With the focus on the page from the start, Enter and Escape work without a click.
  setFocus(Qt::OtherFocusReason);
}

void ExportScreen::keyPressEvent(QKeyEvent* event) {
  // Enter on the number pad arrives with KeypadModifier, so it has to count as plain too. With
  // Ctrl, Shift or the like, the key goes to the base class.
  const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    runGuarded(this, &ExportScreen::showFailure, [this] { exportFile(); });
    return;
  }
  if (plain && event->key() == Qt::Key_Escape) {
    event->accept();
    backToEditor();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quorvel
