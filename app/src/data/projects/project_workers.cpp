#include "app/src/data/projects/project_workers.h"

#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/refused_file.h"
#include "app/src/async/regular_file.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/projects/thumbnail.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/model/composite.h"

namespace quorvel {

namespace {

// Replaces the project file with bytes (encoded there from the document, or given), then the thumbnail
// of the document's first frame.
WrittenProject writeProject(const PixelDocument& document, const ProjectTargets& targets,
                            const std::function<void(qint64& fileSize)>& writeFile) {
  AtomicFile::ensureFolderInside(targets.root, QFileInfo(targets.project).absolutePath());
  WrittenProject written;
  written.thumbnail = thumbnailOf(*Compositor::renderFrame(document, 0));
  writeFile(written.fileSize);
  ProjectFiles::writeAtomically(targets.thumbnail, Png::encode(*written.thumbnail));
  return written;
}

// The decoded document with its cels counted; the decoder's exception otherwise.
PixelDocumentPtr decodeProject(ByteView bytes) {
  PixelDocumentPtr document = Qvl::decode(bytes);
  document->countOpaquePixels();
  return document;
}

}  // namespace

Future<WrittenProject> encodeAndWriteInBackground(PixelDocumentPtr snapshot, ProjectTargets targets,
                                                  WorkerObserver observer) {
  return runInBackground<WrittenProject, PixelDocumentPtr>(
      std::move(snapshot),
      [targets = std::move(targets), observer = std::move(observer)](const PixelDocumentPtr& document) {
        if (observer) observer("encode");
        return writeProject(*document, targets, [&](qint64& fileSize) {
          // The file's bytes are let go before the thumbnail is written.
          const Bytes file = Qvl::encode(*document);
          if (observer) observer("write");
          ProjectFiles::writeAtomically(targets.project, file);
          fileSize = qint64(file.size());
        });
      });
}

Future<WrittenProject> writeFileInBackground(PixelDocumentPtr snapshot, ByteView file, ProjectTargets targets,
                                             WorkerObserver observer) {
  return runInBackground<WrittenProject, PixelDocumentPtr>(
      std::move(snapshot),
      [file, targets = std::move(targets), observer = std::move(observer)](const PixelDocumentPtr& document) {
        if (observer) observer("write");
        return writeProject(*document, targets, [&](qint64& fileSize) {
          ProjectFiles::writeAtomically(targets.project, QByteArrayView(reinterpret_cast<const char*>(file.data()),
                                                                        qsizetype(file.size())));
          fileSize = qint64(file.size());
        });
      });
}

namespace {

// Replaces each file in turn, a refused one through RefusedFile::replace; counts those replaced. A write
// that failed after its rename replaced its file all the same: it counts, so its new file is never taken
// for the refused one.
void replaceEach(const std::vector<PendingWrite>& writes, std::atomic<std::size_t>* written) {
  for (const PendingWrite& write : writes) {
    const auto writeNew = [&write] {
      ProjectFiles::writeAtomically(write.path, QByteArrayView(write.text.data(), qsizetype(write.text.size())));
    };
    try {
      if (write.setAsideFirst) {
        RefusedFile::replace(write.path, writeNew);
      } else {
        writeNew();
      }
    } catch (const FileSystemError& error) {
      if (error.targetReplaced() && written) ++*written;
      throw;
    }
    if (written) ++*written;
  }
}

}  // namespace

Future<void> writeInBackground(std::vector<PendingWrite> writes, WorkerObserver observer,
                               std::shared_ptr<std::atomic<std::size_t>> written) {
  using Writes = std::vector<PendingWrite>;
  // runInBackground carries a value; a write has none, so it carries true and the value is dropped.
  const auto work = [observer = std::move(observer), written](const Writes& pending) {
    if (observer) observer("write");
    replaceEach(pending, written.get());
    return true;
  };
  return runInBackground<bool, Writes>(std::move(writes), work).then([](bool) {});
}

Future<ReadProject> readAndDecodeInBackground(QString id, QString path, WorkerObserver observer,
                                              std::function<void()> whenRead) {
  return runInBackground<ReadProject>([id = std::move(id), path = std::move(path), observer = std::move(observer),
                                       whenRead = std::move(whenRead)] {
    if (observer) observer("read");
    const Bytes bytes = RegularFile::read(path, ProjectFiles::kMaxProjectBytes);
    if (whenRead) detail::postToUiThread(whenRead);
    if (observer) observer("decode");
    try {
      return ReadProject{decodeProject(bytes), qint64(bytes.size())};
    } catch (...) {
      throw ProjectCorruptException::fromError(id, std::current_exception());
    }
  });
}

Future<PixelDocumentPtr> decodeInBackground(ByteView file, WorkerObserver observer) {
  return runInBackground<PixelDocumentPtr>([file, observer = std::move(observer)] {
    if (observer) observer("decode");
    return decodeProject(file);
  });
}

}  // namespace quorvel
