#pragma once
// Tells the window about the store files their readers refused, once a save has moved one aside to write
// the new file: once per file kept, in words the user can act on (which file, why, and the name the old
// file is kept under). The stores' own texts for each failed save stay as they are.

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "app/src/async/provider.h"
#include "app/src/data/kept_store_file.h"

namespace quorvel {

class KeptFileNotices : public QObject {
  Q_OBJECT

 public:
  // Whose file it is: what the user changes in vain while it is kept.
  enum class Store { settings, palettes };

  // Emits told with noticeText the first time a file set aside is reported in this run; nothing for no
  // file, one not moved or one already told. Never throws: the save that reports goes on whatever
  // happens to its notice.
  void report(const std::optional<KeptStoreFile>& file, Store store) noexcept;

  // "Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với
  // tên “settings.unreadable.json” và cài đặt được lưu vào tệp mới"; a file that could not be read at
  // all gives its reason as every failed file operation does ("… vì tệp quá lớn, nên …").
  static QString noticeText(const KeptStoreFile& file, Store store);

 signals:
  void told(const QString& text);

 private:
  QStringList told_;
};

// One for the container: the stores' notifiers report to it, the window shows what it tells.
extern const Provider<std::shared_ptr<KeptFileNotices>> keptFileNoticesProvider;

}  // namespace quorvel
