#include "app/src/desktop/desktop_shell.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/file_failure_text.h"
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
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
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
  struct File {
    PendingFile file;
    DesktopFileKind kind;
    // A project file's import, started when the files were handed in.
    std::optional<Future<std::exception_ptr>> import;
    // Why a project file could not be read, once its import has found out.
    std::shared_ptr<std::exception_ptr> unread;
  };
  std::vector<File> files;
  std::size_t next = 0;
  bool openedProject = false;
  std::optional<PickedFile> image;  // taken to the import at the end, unless a project was opened
  DropNews news;
  Promise<void> done;
};

DesktopShell::DesktopShell(ProviderContainer& container, bool isMac, QWidget* child, QWidget* parent,
                           std::shared_ptr<EditorClock> clock)
    : QWidget(parent),
      container_(container),
      isMac_(isMac),
      child_(child),
      clock_(clock ? std::move(clock) : qtEditorClock()) {
  setObjectName(QStringLiteral("desktop-shell"));
  if (child_) child_->setParent(this);
  if (!isMac_) return;
  setAcceptDrops(true);
  menuBar_ = new DesktopMenuBar(container_.read(menuEditorProvider), *this, this);
  overlay_ = new DropOverlay(this);
  const QString keys[] = {QStringLiteral("desktop-kept-notice"), QStringLiteral("desktop-opening-notice"),
                          QStringLiteral("desktop-notice")};
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    notices_[i].box = new QvNoticeBox(this);
    notices_[i].box->setObjectName(keys[i]);
  }
  // The editor session names a project whose last edits it could not save as it let the editor go.
  connect(container_.read(editorSessionProvider).get(), &EditorSession::notice, this, &DesktopShell::showNotice);
  // A settings or palette file kept unread is told whichever page is shown when it is found (the
  // settings' while the splash leaves), and for long enough to read what it asks of the user; in a place
  // of its own, so that the notices that follow do not take it away before it is read.
  connect(container_.read(keptFileNoticesProvider).get(), &KeptFileNotices::told, this, &DesktopShell::tellKeptFile);
}

DesktopShell::~DesktopShell() {
  // The menu bar calls back into this object; it goes first.
  delete menuBar_;
}

QString DesktopShell::notice(Notice which) const {
  const Shown& shown = notices_[std::size_t(which)];
  return shown.box ? shown.box->text() : QString();
}

int DesktopShell::noticeMs(Notice which) const { return notice(which).isEmpty() ? 0 : notices_[std::size_t(which)].ms; }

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
  QvNoticeBox::stackIn(page, {notices_[0].box, notices_[1].box, notices_[2].box});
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
  std::vector<PendingFile> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    PendingFile file = PendingFile::atPath(path);
    if (!url.isLocalFile()) {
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
  std::vector<PendingFile> files;
  for (const QString& path : paths) files.push_back(PendingFile::atPath(path));
  return openDropped(std::move(files));
}

Future<void> DesktopShell::openDropped(std::vector<PendingFile> files) {
  auto run = std::make_shared<DropRun>();
  for (PendingFile& file : files) {
    const DesktopFileKind kind = DesktopFileKinds::of(file.name);
    DropRun::File entry{std::move(file), kind, std::nullopt, nullptr};
    // A project file takes its turn among the imports now, as it is handed in, and is told as being
    // opened at once; its read waits for that turn. The other files are read as the run reaches them.
    if (entry.kind == DesktopFileKind::project) {
      entry.unread = std::make_shared<std::exception_ptr>();
      entry.import = importProject(entry.file.name, entry.file.read,
                                   [unread = entry.unread](std::exception_ptr error) { *unread = error; });
    }
    run->files.push_back(std::move(entry));
  }
  Future<void> done = run->done.future();
  step(QPointer<DesktopShell>(this), run);
  return done;
}

// Handles the files from run->next on: the unsupported ones here, the first that needs reading or
// importing in its continuation, which comes back here when it is handled.
void DesktopShell::step(QPointer<DesktopShell> self, std::shared_ptr<DropRun> run) {
  for (;;) {
    if (!self) return run->done.resolve();
    if (run->next == run->files.size()) {
      self->finish(*run);
      return run->done.resolve();
    }
    const DropRun::File& file = run->files[run->next++];
    const QString name = file.file.name;
    const DesktopFileKind kind = file.kind;
    const auto next = [self, run] { step(self, run); };
    if (kind == DesktopFileKind::unsupported) {
      run->news.addSkipped(name);
      continue;
    }
    if (kind == DesktopFileKind::project) {
      file.import->whenDone([run, name, unread = file.unread, next](const Future<std::exception_ptr>& imported) {
        const std::exception_ptr failure = imported.hasError() ? imported.error() : imported.result();
        if (!failure) {
          run->openedProject = true;
          run->news.addOpened(name);
        } else if (*unread) {
          run->news.addSkipped(name, readFailureReason(*unread, name));
        } else {
          run->news.addFailedProject(name, projectFileFailureReason(failure));
        }
        next();
      });
      return;
    }
    futureFrom(file.file.read).whenDone([self, run, kind, name, next](const Future<Bytes>& read) {
      if (!self) return next();
      if (read.hasError()) {
        run->news.addSkipped(name, readFailureReason(read.error(), name));
        return next();
      }
      const Bytes& bytes = read.result();
      switch (kind) {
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
        case DesktopFileKind::project:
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
  if (!text.isEmpty()) showNoticeFor(Notice::general, text, readingMs(text));
}

int DesktopShell::readingMs(const QString& text) {
  const qsizetype ms = text.size() * qsizetype(kReadingMsPerCharacter);
  return int(std::clamp<qsizetype>(ms, kNoticeMs, kKeptFileNoticeMs));
}

Future<std::exception_ptr> DesktopShell::importProject(const QString& name, std::function<Future<Bytes>()> read,
                                                       std::function<void(std::exception_ptr)> unread) {
  const int opening = opening_.add(name);
  syncOpening();
  ProjectFileFrame frame{this, [this](const QString& location) { go(location); },
                         [this](const QString& text) { showNotice(text); },
                         [this, opening](std::optional<ProjectFileStage> stage) {
                           if (stage) {
                             opening_.setStage(opening, *stage);
                           } else {
                             opening_.remove(opening);
                           }
                           syncOpening();
                         },
                         std::move(unread), [this](const QString& projectId) { return editorShows(projectId); }};
  return importAndOpenProjectFile(container_, name, std::move(read), std::move(frame));
}

Future<bool> DesktopShell::editorShows(const QString& projectId) {
  std::shared_ptr<EditorSession> session = container_.read(editorSessionProvider);
  std::shared_ptr<Router> router = container_.read(routerProvider);
  const auto showing = [session, projectId] { return session->controller() && session->projectId() == projectId; };
  if (showing()) return readyFuture(true);
  // Looked at once the event that changed the session or the location is through, so that "shown" means
  // the editor's page has been built around the project's controller.
  auto* watch = new QObject(this);
  Promise<bool> answer;
  const auto settle = [watch, answer](bool shown) {
    Promise<bool>(answer).resolve(shown);
    watch->deleteLater();
  };
  connect(session.get(), &EditorSession::changed, watch, [showing, settle] {
    if (showing()) settle(true);
  }, Qt::QueuedConnection);
  connect(router.get(), &Router::locationChanged, watch,
          [showing, settle] {
            // The editor's page is built with its location, around the opened project's controller. Not
            // showing it once the location is through, the project is not shown there: another page came
            // first, the editor page went on to load it, or no editor page follows the router at all.
            settle(showing());
          },
          Qt::QueuedConnection);
  return answer.future();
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

void DesktopShell::showNotice(const QString& text) { showNoticeFor(Notice::general, text, kNoticeMs); }

void DesktopShell::showNoticeFor(Notice which, const QString& text, int ms) {
  Shown& shown = notices_[std::size_t(which)];
  if (!shown.box) return;
  shown.box->setText(text);
  shown.ms = ms;
  // A new notice in a place restarts its full time.
  shown.timer.reset();
  if (ms > 0) shown.timer = clock_->startTimer(ms, [this, which] { clearNotice(which); });
  layoutChildren();
}

void DesktopShell::clearNotice(Notice which) {
  Shown& shown = notices_[std::size_t(which)];
  if (!shown.box) return;
  shown.timer.reset();
  shown.box->setText(QString());
  // News of dropped files, and of kept store files, is added to until its notice has gone.
  if (which == Notice::general) news_ = DropNews();
  if (which == Notice::keptFile) keptNews_.clear();
  layoutChildren();
}

void DesktopShell::tellKeptFile(const QString& text, KeptFileNotices::Store store) {
  // Both stores' files are often refused together, told one right after the other: the second must not
  // take the first away before it is read. A store's newer news (its file set aside) replaces its older.
  const auto same =
      std::find_if(keptNews_.begin(), keptNews_.end(), [store](const auto& news) { return news.first == store; });
  if (same != keptNews_.end()) {
    same->second = text;
  } else {
    keptNews_.emplace_back(store, text);
  }
  QStringList paragraphs;
  for (const auto& news : keptNews_) paragraphs << news.second;
  showNoticeFor(Notice::keptFile, paragraphs.join(QLatin1Char('\n')), kKeptFileNoticeMs);
}

void DesktopShell::syncOpening() {
  if (opening_.isEmpty()) return clearNotice(Notice::opening);
  showNoticeFor(Notice::opening, opening_.text(), 0);
}

Future<void> DesktopShell::openQvlFile() {
  QPointer<DesktopShell> self(this);
  Promise<void> promise;
  futureFrom([&] { return container_.read(qvlOpenerProvider)(); })
      .whenDone([self, promise](const Future<std::optional<PendingFile>>& picked) mutable {
        if (!self) return promise.resolve();
        const auto cannotRead = [self](std::exception_ptr error) {
          if (self) self->showNotice(QStringLiteral("Không mở được tệp: ") + failureText(error));
        };
        if (picked.hasError()) {
          cannotRead(picked.error());
          return promise.resolve();
        }
        const std::optional<PendingFile>& file = picked.result();
        if (!file) return promise.resolve();  // cancelled
        // Told as being opened now, as the dialog closes; read and imported in its turn.
        self->importProject(file->name, file->read, cannotRead)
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
