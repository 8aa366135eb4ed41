/*
 * Converts engine output to byte arrays, looks up the sink and writes files in sequence.
 * saveInOrder puts the list behind a shared pointer and starts saveFrom, which saves one file and
 * calls itself from that save's continuation.
 */
#include "app/src/editor/common/export_job.h"

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_sink.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

// This QByteArray constructor copies the given length, so zero bytes inside the content are kept.
ExportedFile::ExportedFile(QString fileName, const Bytes& content)
    : name(std::move(fileName)), bytes(reinterpret_cast<const char*>(content.data()), qsizetype(content.size())) {}

ExportedFile::ExportedFile(QString fileName, const std::string& text)
    : name(std::move(fileName)), bytes(QByteArray::fromStdString(text)) {}

namespace detail {

std::shared_ptr<ExportSink> exportSinkOf(ProviderContainer& container) { return container.read(exportSinkProvider); }

namespace {

Future<QStringList> saveFrom(std::shared_ptr<ExportSink> sink, std::shared_ptr<const std::vector<ExportedFile>> files,
                             std::size_t next, QStringList paths) {
  // Ends the chain; an empty list finishes here without a save.
  if (next == files->size()) return readyFuture(std::move(paths));
  const ExportedFile& file = (*files)[next];
  // Capturing files keeps the list alive between saves. With two files next runs 0, 1, 2, and at 2
  // both paths are returned.
  return sink->save(file.name, file.bytes).then([sink, files, next, paths](const QString& path) mutable {
    paths << path;
    return saveFrom(sink, files, next + 1, std::move(paths));
  });
}

}  // namespace

Future<QStringList> saveInOrder(std::shared_ptr<ExportSink> sink, std::vector<ExportedFile> files) {
  auto shared = std::make_shared<const std::vector<ExportedFile>>(std::move(files));
  return saveFrom(std::move(sink), std::move(shared), 0, {});
}

}  // namespace detail

}  // namespace quorvel
