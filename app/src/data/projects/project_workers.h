#pragma once
// The heavy work of the project store, run on short-lived background workers: encoding a document and
// writing its files for create and save (or writing a project file brought in from outside as it is),
// the small files that follow, and reading and decoding a project file for open or import. Each worker
// gets its own input (a document snapshot, whose pixel arrays the live document only shares until it
// writes them, the file's path, or a view of bytes the UI thread holds until the result is back) and
// hands back one result on the UI thread.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/src/async/future.h"
#include "core/src/model/document.h"
#include "core/src/io/bytes.h"

namespace quorvel {

// Told on the worker thread itself when a task starts there ("encode", "write", "decode" or "read"), so tests
// can check which thread does the work, and count encodes and decodes. May be empty.
using WorkerObserver = std::function<void(std::string_view task)>;

// Where a save puts the project file and its thumbnail's PNG.
struct ProjectTargets {
  QString project;
  QString thumbnail;
  // The storage root: the folders between it and the files must be no links (AtomicFile::ensureFolderInside).
  QString root;
};

// What a save wrote: the project file's size and the thumbnail (frame 0 flattened and reduced).
struct WrittenProject {
  qint64 fileSize = 0;
  PixelBufferPtr thumbnail;
};

// Encodes the snapshot on a worker and there replaces the project file, then the thumbnail, each
// atomically: a project file is megabytes and its fsync alone can take longer than a frame. An encoder
// or file error fails the future, and nothing after the failed step is written.
Future<WrittenProject> encodeAndWriteInBackground(PixelDocumentPtr snapshot, ProjectTargets targets,
                                                  WorkerObserver observer);

// Writes the bytes of a project file that decoded to the snapshot as the project file, as they are, and
// the thumbnail of the snapshot's first frame, on a worker, as encodeAndWriteInBackground does (written
// fileSize is the bytes' size); nothing is encoded. The bytes are read in place: the caller holds them
// until the future has finished.
Future<WrittenProject> writeFileInBackground(PixelDocumentPtr snapshot, ByteView file, ProjectTargets targets,
                                             WorkerObserver observer);

// A small file to replace, with its whole new text.
struct PendingWrite {
  QString path;
  std::string text;
  // The file there was refused by its reader: it is moved aside (RefusedFile::replace) before the new
  // one is written, never written over, and put back when the write fails.
  bool setAsideFirst = false;
};

// Replaces the files atomically on a worker, in order; the first failure stops there and fails the
// future (a refused file that cannot be moved aside is such a failure, before its new text is written).
// written, when given, counts the files replaced, so that after a failure the caller knows which were.
Future<void> writeInBackground(std::vector<PendingWrite> writes, WorkerObserver observer,
                               std::shared_ptr<std::atomic<std::size_t>> written = nullptr);

// What an open reads: the decoded document and the size of its file.
struct ReadProject {
  PixelDocumentPtr document;
  qint64 fileSize = 0;
};

// Decodes a project file's bytes on a worker, its cels counted there (PixelDocument::countOpaquePixels).
// Bytes that do not decode fail the future with the decoder's FormatDecodeException. The bytes are read
// in place: the caller holds them until the future has finished.
Future<PixelDocumentPtr> decodeInBackground(ByteView file, WorkerObserver observer);

// Reads the project file and decodes it on one worker, so the bytes of a large project never pass through
// the UI thread. whenRead (may be empty) is queued to the UI thread once the bytes are in, before the
// result. A file that cannot be read fails the future with its FileSystemError; bytes that do not decode
// fail it with the ProjectCorruptException of id.
Future<ReadProject> readAndDecodeInBackground(QString id, QString path, WorkerObserver observer,
                                              std::function<void()> whenRead);

}  // namespace quorvel
