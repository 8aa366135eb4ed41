#include "app/src/data/kept_file_notices.h"

#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"

namespace quorvel {

const Provider<std::shared_ptr<KeptFileNotices>> keptFileNoticesProvider(
    "keptFileNoticesProvider", [](Ref&) { return std::make_shared<KeptFileNotices>(); });

namespace {

// Why the file was not read, in the words of every failed file operation ("không đọc được “x” vì …").
QString unreadText(const KeptStoreFile& file) {
  try {
    if (file.reason) std::rethrow_exception(file.reason);
  } catch (const FileSystemError& error) {
    return fileFailureText(error);
  } catch (...) {
    // Anything else is the content: not JSON, or not what the store writes.
  }
  return QStringLiteral("không đọc được \u201C") + QFileInfo(file.path).fileName() +
         QStringLiteral("\u201D vì tệp hỏng hoặc không đúng định dạng");
}

}  // namespace

QString KeptFileNotices::noticeText(const KeptStoreFile& file, Store store) {
  const QString text = asSentence(unreadText(file));
  const QString saved = store == Store::settings ? QStringLiteral("cài đặt") : QStringLiteral("bảng màu");
  return text + QStringLiteral(", nên tệp cũ được giữ lại với tên \u201C") + QFileInfo(file.keptAs).fileName() +
         QStringLiteral("\u201D và ") + saved + QStringLiteral(" được lưu vào tệp mới");
}

void KeptFileNotices::report(const std::optional<KeptStoreFile>& file, Store store) noexcept {
  // The store's own load went well whatever happens here: a notice that cannot be made is only logged.
  try {
    if (!file || file->keptAs.isEmpty() || told_.contains(file->keptAs)) return;
    told_ << file->keptAs;
    emit told(noticeText(*file, store));
  } catch (...) {
    qWarning("A kept store file could not be told: %s", file ? qPrintable(file->path) : "");
  }
}

}  // namespace quorvel
