#include "app/src/desktop/desktop_shell.h"

#include <exception>
#include <utility>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/src/async/atomic_file.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/import/project_import.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/desktop/desktop_file_kind.h"
#include "app/src/desktop/drop_overlay.h"
#include "app/src/desktop/menu_bar.h"
#include "app/src/desktop/palette_file.h"
#include "app/src/desktop/pending_import.h"
#include "app/src/desktop/qvl_file_names.h"
#include "app/src/desktop/window_channel.h"
#include "core/src/model/document.h"
#include "app/src/editor/commands/menu_editor.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "core/src/io/qvl.h"
#include "app/src/platform/file_dialogs.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/platform/notice_box.h"
#include "app/src/routing/router.h"

namespace quorvel {

namespace {

QString textOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("lỗi không rõ");
  }
}

QString importFailure(const QString& name) {
  return QStringLiteral("Không mở được ") + name + QStringLiteral(" — tệp .qvl hỏng hoặc không đúng định dạng");
}

// Reads the whole file now; a failure fails the future instead of escaping.
Future<Bytes> readWholeFile(const QString& path) {
  try {
    return readyFuture(FileDialogs::readFile(path).bytes);
  } catch (...) {
    return failedFuture<Bytes>(std::current_exception());
  }
}

Future<Bytes> readDropped(const DroppedFile& file) {
  try {
    return file.read();
  } catch (...) {
    return failedFuture<Bytes>(std::current_exception());
  }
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

bool desktopShellActiveOn(TargetPlatform platform) {
  return platform == TargetPlatform::macOS || platform == TargetPlatform::linuxOS ||
         platform == TargetPlatform::windows;
}

// One drop being handled: the files in order, and what came of those handled so far.
struct DesktopShell::DropRun {
  std::vector<DroppedFile> files;
  std::size_t next = 0;
  std::optional<QString> opened;
  std::optional<PickedFile> image;
  QStringList palettes;
  QStringList skipped;
  int failedProjects = 0;  // of the skipped names; each already has its own notice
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
  notice_ = new NoticeBox(this);
  notice_->setObjectName(QStringLiteral("desktop-notice"));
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
            std::make_exception_ptr(FileSystemError("Cannot read " + shown.toStdString() + ": not a local file")));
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
      run->skipped << file.name;
      continue;
    }
    readDropped(file).whenDone([self, run, kind, name = file.name](const Future<Bytes>& read) {
      const auto next = [self, run] { step(self, run); };
      if (!self) return next();
      if (read.hasError()) {
        run->skipped << name;
        return next();
      }
      const Bytes& bytes = read.result();
      switch (kind) {
        case DesktopFileKind::project:
          self->importProject(name, bytes).whenDone([run, name, next](const Future<bool>& imported) {
            if (!imported.hasError() && imported.result()) {
              run->opened = name;
            } else {
              run->skipped << name;
              ++run->failedProjects;
            }
            next();
          });
          return;
        case DesktopFileKind::image:
          run->image = PickedFile{bytes, name};
          return next();
        case DesktopFileKind::palette:
          try {
            const PalettePtr palette = parsePaletteFile(name, bytes);
            self->container_.read(paletteLibraryProvider)
                .add(palette)
                .whenDone([run, name, next](const Future<PalettePtr>& stored) {
                  if (stored.hasError()) {
                    run->skipped << name;
                  } else {
                    const Palette& added = *stored.result();
                    run->palettes << QString::fromStdString(added.name()) + QStringLiteral(" · ") +
                                         QString::number(added.colors().size()) + QStringLiteral(" màu");
                  }
                  next();
                });
          } catch (...) {
            run->skipped << name;
            next();
          }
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
  QStringList parts;
  if (run.opened) parts << QStringLiteral("Đã mở ") + *run.opened;
  if (run.image && !run.opened) {
    try {
      container_.read(pendingImportProvider)->set(run.image);
      go(QStringLiteral("/import"));
      parts << QStringLiteral("Nhập ảnh ") + run.image->name;
    } catch (const std::exception& e) {
      parts << QStringLiteral("Không nhập được ") + run.image->name + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
  }
  if (!run.palettes.isEmpty()) parts << QStringLiteral("Đã thêm bảng màu ") + run.palettes.join(QStringLiteral(", "));
  // A failed project already has its own notice; it is listed as skipped only beside other news, so that
  // the failure is not lost when the summary replaces that notice.
  const bool onlyFailedProjects = parts.isEmpty() && run.skipped.size() == run.failedProjects;
  if (!run.skipped.isEmpty() && !onlyFailedProjects) {
    parts << QStringLiteral("Bỏ qua ") + run.skipped.join(QStringLiteral(", "));
  }
  if (!parts.isEmpty()) showNotice(parts.join(QStringLiteral(" · ")));
}

Future<bool> DesktopShell::importProject(const QString& name, const Bytes& bytes) {
  Promise<bool> promise;
  QPointer<DesktopShell> self(this);
  ProviderContainer* container = &container_;
  auto fail = [self, name, promise]() mutable {
    if (self) self->showNotice(importFailure(name));
    promise.resolve(false);
  };
  try {
    const std::shared_ptr<ProjectRepository> repository = container_.read(projectRepositoryProvider);
    // The bytes stay alive until the import has finished with them.
    auto kept = std::make_shared<const Bytes>(bytes);
    importQvl(*repository, ByteView(*kept), name)
        .whenDone([self, container, name, promise, fail, kept, repository](const Future<ProjectSummary>& done) mutable {
          try {
            const ProjectSummary& summary = done.result();
            // The container outlives the window: the list is read again even when the shell has gone.
            container->invalidate(projectsProvider);
            if (self) {
              self->go(QStringLiteral("/main?id=") + QString::fromUtf8(QUrl::toPercentEncoding(summary.id())));
              self->showNotice(QStringLiteral("Đã mở ") + name);
            }
            promise.resolve(true);
          } catch (...) {
            fail();
          }
        });
  } catch (...) {
    fail();
  }
  return promise.future();
}

void DesktopShell::go(const QString& route) {
  try {
    if (MenuEditor* editor = container_.read(menuEditorProvider)->editor()) {
      editor->leave(route);
    } else {
      container_.read(routerProvider)->go(route);
    }
  } catch (const std::exception& e) {
    showNotice(QStringLiteral("Không chuyển được trang: ") + QString::fromUtf8(e.what()));
  }
}

void DesktopShell::quit() {
  // The top-level window, not the shell: the window's own close handling is what the close button runs.
  window()->close();
}

void DesktopShell::showNotice(const QString& text) {
  if (!notice_) return;
  notice_->showFor(text, kNoticeMs);
  layoutChildren();
}

Future<void> DesktopShell::openQvlFile() {
  QPointer<DesktopShell> self(this);
  Promise<void> promise;
  try {
    const QvlOpener opener = container_.read(qvlOpenerProvider);
    opener().whenDone([self, promise](const Future<std::optional<PickedFile>>& picked) mutable {
      if (!self) return promise.resolve();
      if (picked.hasError()) {
        self->showNotice(QStringLiteral("Không mở được tệp: ") + textOf(picked.error()));
        return promise.resolve();
      }
      const std::optional<PickedFile>& file = picked.result();
      if (!file) return promise.resolve();  // cancelled
      self->importProject(file->name, file->bytes).whenDone([promise](const Future<bool>&) mutable {
        promise.resolve();
      });
    });
  } catch (...) {
    showNotice(QStringLiteral("Không mở được tệp: ") + textOf(std::current_exception()));
    promise.resolve();
  }
  return promise.future();
}

Future<std::optional<QString>> DesktopShell::saveQvlAsFile() {
  QPointer<DesktopShell> self(this);
  Promise<std::optional<QString>> promise;
  try {
    MenuEditor* editor = container_.read(menuEditorProvider)->editor();
    // Held from here on: the editor may go away while the dialog is open; the copy is of this document.
    const std::shared_ptr<PixelDocument> document = editor ? editor->document() : nullptr;
    if (!document) return readyFuture(std::optional<QString>());
    const SaveLocator locator = container_.read(saveLocatorProvider);
    locator(qvlFileName(editor->documentName()))
        .whenDone([self, document, promise](const Future<std::optional<QString>>& chosen) mutable {
          const auto failed = [&](const QString& reason) {
            if (self) self->showNotice(QStringLiteral("Không lưu được: ") + reason);
            promise.resolve(std::nullopt);
          };
          if (chosen.hasError()) return failed(textOf(chosen.error()));
          if (!chosen.result()) return promise.resolve(std::nullopt);  // cancelled: nothing written
          const QString path = withQvlExtension(*chosen.result());
          try {
            const Bytes bytes = Qvl::encode(*document);
            // Through a temporary file and a rename, so a failed write leaves any file already there whole.
            AtomicFile::write(path, path + QStringLiteral(".tmp"),
                              QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
          } catch (...) {
            return failed(textOf(std::current_exception()));
          }
          if (self) self->showNotice(QStringLiteral("Đã lưu ") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
          promise.resolve(path);
        });
  } catch (...) {
    showNotice(QStringLiteral("Không lưu được: ") + textOf(std::current_exception()));
    promise.resolve(std::nullopt);
  }
  return promise.future();
}

}  // namespace quorvel
