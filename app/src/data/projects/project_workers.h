#pragma once
// The heavy work of the project store, run on short-lived background workers: encoding a document and
// writing its files for create and save, the small files that follow, and decoding a project file for
// open and for the index rebuild. Each worker gets its own input (a document snapshot, whose pixel arrays
// the live document only shares until it writes them, or the file's bytes) and hands back one result on
// the UI thread.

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
// can check which thread does the work. May be empty.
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

// A small file to replace, with its whole new text.
struct PendingWrite {
  QString path;
  std::string text;
};

// Replaces the files atomically on a worker, in order; the first failure stops there and fails the
// future.
Future<void> writeInBackground(std::vector<PendingWrite> writes, WorkerObserver observer);

// Decodes project-file bytes on a worker; a damaged file fails the future with the decoder's
// FormatDecodeException.
Future<PixelDocumentPtr> decodeInBackground(std::shared_ptr<const Bytes> bytes, WorkerObserver observer);

}  // namespace quorvel
