#pragma once
// The heavy work of the project store, run on short-lived background workers: encoding a document for
// create and save, and decoding a project file for open and for the index rebuild. Each worker gets its
// own input (a document snapshot nobody else writes, or the file's bytes) and hands back one result on
// the UI thread.

#include <functional>
#include <memory>
#include <string_view>

#include "async/future.h"
#include "document.h"
#include "io/bytes.h"

namespace quorvel {

// Told on the worker thread itself when a task starts there ("encode" or "decode"), so tests can check
// which thread does the work. May be empty.
using WorkerObserver = std::function<void(std::string_view task)>;

// What a save writes: the project file, the thumbnail (frame 0 flattened and reduced) and its PNG.
struct EncodedProject {
  Bytes file;
  Bytes thumbnailPng;
  PixelBufferPtr thumbnail;
};

// Encodes the snapshot on a worker; errors of the encoders fail the future.
Future<std::shared_ptr<const EncodedProject>> encodeInBackground(PixelDocumentPtr snapshot, WorkerObserver observer);

// Decodes project-file bytes on a worker; a damaged file fails the future with the decoder's
// FormatDecodeException.
Future<PixelDocumentPtr> decodeInBackground(std::shared_ptr<const Bytes> bytes, WorkerObserver observer);

}  // namespace quorvel
