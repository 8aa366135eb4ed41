#include "app/src/desktop/desktop_shell.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>
#include <QMimeData>
#include <QUrl>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/held_result.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/import/reader_failure_text.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/desktop/desktop_file_kind.h"
#include "app/src/desktop/drop_news.h"
#include "app/src/desktop/drop_overlay.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/palette_file.h"
#include "app/src/desktop/pending_import.h"
#include "app/src/desktop/qvl_file_names.h"
#include "app/src/desktop/window_channel.h"
#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/platform/file_dialogs.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/platform/project_file_opening.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {

namespace {

// Reads the whole file on a worker, as the stores read (a FIFO or a device is refused, never waited on).
Future<Bytes> readWholeFile(const QString& path) {
  return runInBackground<Bytes>([path] { return FileDialogs::readFile(path).bytes; });
}

// Why a dropped or handed-over file could not be read: the notice names the file, so a failed read of it
// gives its reason alone ("tệp lớn hơn 1 MB").
QString readFailureReason(const std::exception_ptr& error, const QString& name) {
  try {
    std::rethrow_exception(error);
  } catch (const FileSystemError& e) {
    qWarning("Quorvel could not read %s: %s", qPrintable(name), e.what());
    return fileFailureReason(e);
  } catch (...) {
    // Any other failure is worded as the readers' are.
  }
  return readerFailureText(error, name);
}

// The paths of an "openFiles" argument; nothing when it is not a list.
std::optional<QStringList> pathsOf(const QVariant& arguments) {
  if (arguments.typeId() == QMetaType::QStringList) return arguments.toStringList();
  if (arguments.typeId() != QMetaType::QVariantList) return std::nullopt;
  QStringList paths;
  for (const QVariant& item : arguments.toList()) {
    if (item.typeId() == QMetaType::QString) paths << item.toString();
  }
  return paths;
}

}  // namespace

// One drop being handled: the files in order, and what came of those handled so far.
struct DesktopShell::DropRun {
  std::vector<DroppedFile> files;
  std::size_t next = 0;
  bool openedProject = false;
  std::optional<PickedFile> image;  // taken to the import at the end, unless a project was opened
  DropNews news;
  Promise<void> done;
};

DesktopShell::DesktopShell(ProviderContainer& container, bool isMac, QWidget* child, QWidget* parent)
    : QWidget(parent), container_(container), isMac_(isMac), child_(child) {
  setObjectName(QStringLiteral("desktop-shell"));
  if (child_) child_->setParent(this);
  if (!isMac_) return;
  setAcceptDrops(true);
  menuBar_ = new DesktopMenuBar(container_.read(menuEditorProvider), *this, this);
  overlay_ = new DropOverlay(this);
  notice_ = new QvNoticeBox(this);
  notice_->setObjectName(QStringLiteral("desktop-notice"));
  // The editor session names a project whose last edits it could not save as it let the editor go.
  connect(container_.read(editorSessionProvider).get(), &EditorSession::notice, this, &DesktopShell::showNotice);
  // A settings or palette file kept unread is told once, whichever page is shown when it is found (the
  // settings' while the splash leaves), and for long enough to read what it asks of the user.
  connect(container_.read(keptFileNoticesProvider).get(), &KeptFileNotices::told, this,
          [this](const QString& text) { showNoticeFor(text, kKeptFileNoticeMs); });
  // News of dropped files is added to until the notice area has emptied.
  connect(notice_->clearTimer(), &QTimer::timeout, this, [this] { news_ = DropNews(); });
}

DesktopShell::~DesktopShell() {
  // The menu bar calls back into this object; it goes first.
  delete menuBar_;
}

QString DesktopShell::notice() const { return notice_ ? notice_->text() : QString(); }

QTimer* DesktopShell::noticeTimer() { return notice_ ? notice_->clearTimer() : nullptr; }

void DesktopShell::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!started_) {
    started_ = true;
    start();
  }
}

void DesktopShell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void DesktopShell::layoutChildren() {
  if (!isMac_) {
    if (child_) child_->setGeometry(rect());
    return;
  }
  const int barHeight = menuBar_->heightForWidth(width()) > 0 ? menuBar_->heightForWidth(width())
                                                              : menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), barHeight);
  const QRect page = rect().adjusted(0, barHeight, 0, 0);
  if (child_) child_->setGeometry(page);
  overlay_->setGeometry(page);
  overlay_->raise();
  if (!notice_->text().isEmpty()) notice_->placeIn(page);
}

void DesktopShell::start() {
  if (!isMac_) return;
  QPointer<DesktopShell> self(this);
  std::shared_ptr<WindowChannel> channel;
  try {
    channel = container_.read(windowChannelProvider);
  } catch (...) {
    return;  // without a channel the window works; nothing is handed over
  }
  channel->setMethodCallHandler([self](const QString& method, const QVariant& arguments) -> Future<QVariant> {
    const auto paths = pathsOf(arguments);
    if (!self || method != QLatin1String("openFiles") || !paths) return readyFuture(QVariant());
    return self->openPaths(*paths).then([] { return QVariant(); });
  });
  channel->invokeMethod(QStringLiteral("ready")).whenDone([self](const Future<QVariant>& answer) {
    // No native side, or one that reports an error: nothing was handed over at launch.
    if (!self || answer.hasError()) return;
    const auto paths = pathsOf(answer.result());
    if (paths && !paths->isEmpty()) self->openPaths(*paths);
  });
}

void DesktopShell::setDragging(bool dragging) {
  dragging_ = dragging;
  if (overlay_) overlay_->setVisible(dragging);
  layoutChildren();
}

void DesktopShell::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasUrls()) return event->ignore();
  event->acceptProposedAction();
  setDragging(true);
}

void DesktopShell::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DesktopShell::dragLeaveEvent(QDragLeaveEvent* event) {
  QWidget::dragLeaveEvent(event);
  setDragging(false);
}

void DesktopShell::dropEvent(QDropEvent* event) {
  setDragging(false);
  if (!event->mimeData()->hasUrls()) return event->ignore();
  event->acceptProposedAction();
  std::vector<DroppedFile> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    DroppedFile file;
    file.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (url.isLocalFile()) {
      file.read = [path] { return readWholeFile(path); };
    } else {
      // Only files on this machine can be read; anything else is listed as skipped.
      const QString shown = url.toDisplayString();
      file.read = [shown] {
        return failedFuture<Bytes>(
            std::make_exception_ptr(FileSystemError("Cannot read " + shown.toStdString() + ": not a local file",
                                                    FileSystemError::Act::read, shown,
                                                    FileSystemError::Cause::notLocal)));
      };
    }
    files.push_back(std::move(file));
  }
  openDropped(std::move(files));
}

Future<void> DesktopShell::openPaths(const QStringList& paths) {
  std::vector<DroppedFile> files;
  for (const QString& path : paths) {
    files.push_back({path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), [path] { return readWholeFile(path); }});
  }
  return openDropped(std::move(files));
}

Future<void> DesktopShell::openDropped(std::vector<DroppedFile> files) {
  auto run = std::make_shared<DropRun>();
  run->files = std::move(files);
  Future<void> done = run->done.future();
  step(QPointer<DesktopShell>(this), run);
  return done;
}

// Handles the files from run->next on: the unsupported ones here, the first that needs reading in its
// continuation, which comes back here when it is handled.
void DesktopShell::step(QPointer<DesktopShell> self, std::shared_ptr<DropRun> run) {
  for (;;) {
    if (!self) return run->done.resolve();
    if (run->next == run->files.size()) {
      self->finish(*run);
      return run->done.resolve();
    }
    const DroppedFile file = run->files[run->next++];
    const DesktopFileKind kind = DesktopFileKinds::of(file.name);
    if (kind == DesktopFileKind::unsupported) {
      run->news.addSkipped(file.name);
      continue;
    }
    futureFrom(file.read).whenDone([self, run, kind, name = file.name](const Future<Bytes>& read) {
      const auto next = [self, run] { step(self, run); };
      if (!self) return next();
      if (read.hasError()) {
        run->news.addSkipped(name, readFailureReason(read.error(), name));
        return next();
      }
      const Bytes& bytes = read.result();
      switch (kind) {
        case DesktopFileKind::project:
          self->importProject(name, heldResult(read))
              .whenDone([run, name, next](const Future<std::exception_ptr>& imported) {
                const std::exception_ptr failure = imported.hasError() ? imported.error() : imported.result();
                if (failure) {
                  run->news.addFailedProject(name, projectFileFailureReason(failure));
                } else {
                  run->openedProject = true;
                  run->news.addOpened(name);
                }
                next();
              });
          return;
        case DesktopFileKind::image:
          run->image = PickedFile{bytes, name};
          return next();
        case DesktopFileKind::palette:
          // A palette file can be a whole PNG or a megabyte of text: it is decoded on a worker, over its own
          // copy of the bytes. A file that does not parse and a palette the library refuses are both skipped,
          // each with its reason.
          runInBackground<PalettePtr>([name, bytes] { return parsePaletteFile(name, bytes); })
              .then([self](const PalettePtr& palette) {
                if (!self) throw std::runtime_error("the window has closed");
                return self->container_.read(paletteLibraryProvider).add(palette);
              })
              .whenDone([run, name, next](const Future<PalettePtr>& stored) {
                if (stored.hasError()) {
                  run->news.addSkipped(name, readerFailureText(stored.error(), name));
                } else {
                  const Palette& added = *stored.result();
                  run->news.addPalette(QString::fromStdString(added.name()), qsizetype(added.colors().size()));
                }
                next();
              });
          return;
        case DesktopFileKind::unsupported:
          break;
      }
      next();
    });
    return;
  }
}

void DesktopShell::finish(DropRun& run) {
  if (run.image && !run.openedProject) {
    try {
      container_.read(pendingImportProvider)->set(run.image);
      go(Locations::of(ScreenIds::kImport));
      run.news.setImage(run.image->name);
    } catch (...) {
      run.news.addSkipped(run.image->name, failureText(std::current_exception()));
    }
  }
  news_.add(run.news);
  const QString text = news_.text();
  if (!text.isEmpty()) showNoticeFor(text, readingMs(text));
}

int DesktopShell::readingMs(const QString& text) {
  const qsizetype ms = text.size() * qsizetype(kReadingMsPerCharacter);
  return int(std::clamp<qsizetype>(ms, kNoticeMs, kKeptFileNoticeMs));
}

Future<std::exception_ptr> DesktopShell::importProject(const QString& name, std::shared_ptr<const Bytes> bytes) {
  return importAndOpenProjectFile(container_, name, readyFuture(std::move(bytes)),
                                  {this, [this](const QString& location) { go(location); },
                                   [this](const QString& text) { showNotice(text); }});
}

void DesktopShell::go(const QString& route) {
  const auto notice = [](DesktopShell& shell, const QString& error) {
    shell.showNotice(QStringLiteral("Không chuyển được trang: ") + error);
  };
  runGuarded(this, notice, [&] {
    if (MenuEditor* editor = container_.read(menuEditorProvider)->editor()) {
      editor->leave(route);
    } else {
      container_.read(routerProvider)->go(route);
    }
  });
}

void DesktopShell::quit() {
  // The top-level window, not the shell: the window's own close handling is what the close button runs.
  window()->close();
}

void DesktopShell::showNotice(const QString& text) { showNoticeFor(text, kNoticeMs); }

void DesktopShell::showNoticeFor(const QString& text, int ms) {
  if (!notice_) return;
  notice_->showFor(text, ms);
  layoutChildren();
}

Future<void> DesktopShell::openQvlFile() {
  QPointer<DesktopShell> self(this);
  Promise<void> promise;
  futureFrom([&] { return container_.read(qvlOpenerProvider)(); })
      .whenDone([self, promise](const Future<std::optional<PickedFile>>& picked) mutable {
        if (!self) return promise.resolve();
        if (picked.hasError()) {
          self->showNotice(QStringLiteral("Không mở được tệp: ") + failureText(picked.error()));
          return promise.resolve();
        }
        const std::shared_ptr<const std::optional<PickedFile>> file = heldResult(picked);
        if (!*file) return promise.resolve();  // cancelled
        // The file's bytes as the dialog read them, held rather than copied: a copy of a large file takes
        // longer than a frame.
        self->importProject((*file)->name, std::shared_ptr<const Bytes>(file, &(*file)->bytes))
            .whenDone([promise](const Future<std::exception_ptr>&) mutable { promise.resolve(); });
      });
  return promise.future();
}

Future<std::optional<QString>> DesktopShell::saveQvlAsFile() {
  QPointer<DesktopShell> self(this);
  // Held from here on: the editor may go away while the dialog is open; the copy is of this document.
  std::shared_ptr<PixelDocument> document;
  const Future<std::optional<QString>> chosen = futureFrom([&] {
    MenuEditor* editor = container_.read(menuEditorProvider)->editor();
    document = editor ? editor->document() : nullptr;
    if (!document) return readyFuture(std::optional<QString>());
    return container_.read(saveLocatorProvider)(qvlFileName(editor->documentName()));
  });
  if (!document && !chosen.hasError()) return chosen;  // no editor: nothing to save
  Promise<std::optional<QString>> saved;
  chosen
      .then([document](const std::optional<QString>& answer) -> Future<std::optional<QString>> {
        if (!answer) return readyFuture(std::optional<QString>());  // cancelled: nothing written
        // The document as it is when the answer comes, copied here at once; the encode and the write, which
        // take longer than a frame for a large document, run on a worker over that copy. The path is the
        // one the dialog asked about before replacing a file, written as it is.
        std::shared_ptr<const PixelDocument> snapshot = document->snapshot();
        return runInBackground<std::optional<QString>>([snapshot, path = *answer]() -> std::optional<QString> {
          const Bytes bytes = Qvl::encode(*snapshot);
          // Through a temporary file and a rename, so a failed write leaves any file already there whole.
          AtomicFile::write(path, QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<qsizetype>(bytes.size())));
          return path;
        });
      })
      .whenDone([self, saved](const Future<std::optional<QString>>& written) mutable {
        if (written.hasError()) {
          if (self) self->showNotice(QStringLiteral("Không lưu được: ") + failureText(written.error()));
          return saved.resolve(std::nullopt);
        }
        const std::optional<QString>& path = written.result();
        if (path && self) self->showNotice(QStringLiteral("Đã lưu ") + path->mid(path->lastIndexOf(QLatin1Char('/')) + 1));
        saved.resolve(path);
      });
  return saved.future();
}

}  // namespace quorvel
