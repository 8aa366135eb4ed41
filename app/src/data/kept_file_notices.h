#pragma once
// Tells the window about the store files their readers refused, in words the user can act on (which
// file, why, and that it is kept): as soon as its store has read it and refused it, so that the defaults
// shown meanwhile are not taken for the user's own settings or palettes lost; and once a save has moved
// it aside, with the name the old file is kept under, where the user will find it. Each of the two is
// told once in a run. The stores' own texts for each failed save stay as they are.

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

  // Emits told with noticeText the first time a file set aside is reported in this run, whether or not
  // it was told when read; nothing for no file, one not moved or one already told as set aside. Never
  // throws: the save that reports goes on whatever happens to its notice.
  void report(const std::optional<KeptStoreFile>& file, Store store) noexcept;
  // Emits told with noticeText the first time a file refused and still in its place (a store's
  // unreadFile()) is reported in this run; nothing for no file or one already told. Never throws.
  void reportUnread(const std::optional<KeptStoreFile>& file, Store store) noexcept;

  // A file set aside: "Không đọc được “settings.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ
  // được giữ lại với tên “settings.unreadable.json” và cài đặt được lưu vào tệp mới"; a file still in its
  // place (keptAs empty): "…, nên tệp cũ được giữ lại, không bị ghi đè, và cài đặt được lưu vào tệp mới".
  // A file that could not be read at all gives its reason as every failed file operation does ("… vì tệp
  // quá lớn, nên …").
  static QString noticeText(const KeptStoreFile& file, Store store);

 signals:
  // store: whose file it is; a later notice of the same store's file supersedes an earlier one.
  void told(const QString& text, KeptFileNotices::Store store);

 private:
  void tell(const KeptStoreFile& file, Store store);

  // What was told: the path of each file told as refused in its place, and the kept name of each file
  // told as set aside.
  QStringList told_;
};

// One for the container: the stores' notifiers report to it, the window shows what it tells.
extern const Provider<std::shared_ptr<KeptFileNotices>> keptFileNoticesProvider;

}  // namespace quorvel
