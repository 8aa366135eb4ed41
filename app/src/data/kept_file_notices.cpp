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
  const QString kept = file.keptAs.isEmpty()
                           ? QStringLiteral("tệp cũ được giữ lại, không bị ghi đè,")
                           : QStringLiteral("tệp cũ được giữ lại với tên \u201C") + QFileInfo(file.keptAs).fileName() +
                                 QStringLiteral("\u201D");
  return text + QStringLiteral(", nên ") + kept + QStringLiteral(" và ") + saved + QStringLiteral(" được lưu vào tệp mới");
}

void KeptFileNotices::report(const std::optional<KeptStoreFile>& file, Store store) noexcept {
  // The store's own save went well whatever happens here: a notice that cannot be made is only logged.
  try {
    if (file && !file->keptAs.isEmpty()) tell(*file, store);
  } catch (...) {
    qWarning("A kept store file could not be told: %s", file ? qPrintable(file->path) : "");
  }
}

void KeptFileNotices::reportUnread(const std::optional<KeptStoreFile>& file, Store store) noexcept {
  // The store's own load went well whatever happens here: a notice that cannot be made is only logged.
  try {
    if (file) tell(KeptStoreFile{file->path, file->reason, QString()}, store);
  } catch (...) {
    qWarning("An unread store file could not be told: %s", file ? qPrintable(file->path) : "");
  }
}

void KeptFileNotices::tell(const KeptStoreFile& file, Store store) {
  // Once as refused in its place, and once as set aside: the move gives the old file the name the user
  // must look for it under.
  const QString what = file.keptAs.isEmpty() ? file.path : file.keptAs;
  if (told_.contains(what)) return;
  told_ << what;
  emit told(noticeText(file, store), store);
}

}  // namespace quorvel
