#pragma once
// The history's side panel: the saved versions grouped under day headings, newest first, one entry each;
// while the first listing runs an empty area, with no version the text that says how versions are made,
// and after a failed listing only its error. Fed a State; the entries are made again only when the
// versions or their day headings change, otherwise only the selection moves.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include "app/src/data/versions/version_store.h"

class QVBoxLayout;
class QvStyledText;

namespace quorvel {

class VersionEntry;

class VersionList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLoadingHeight = 120;
  static inline const QString kErrorPrefix = QStringLiteral("Không đọc được lịch sử: ");
  static const QString kEmptyText;

  struct State {
    std::optional<QString> error;                  // the text of a failed listing
    std::optional<std::vector<DocVersion>> versions;  // none while the first listing runs
    std::optional<QString> selectedId;
    QDateTime now;
    std::function<void(const QString& id)> onSelect;
  };

  explicit VersionList(QWidget* parent = nullptr);

  void setState(State state);
  // The entry of that version, or null.
  VersionEntry* entry(const QString& id) const;
  // The day headings shown, in order.
  QStringList headings() const;

 private:
  void rebuild();
  void clear();

  State state_;
  QStringList shape_;  // what the entries were made from: ids, labels and day headings
  QVBoxLayout* column_ = nullptr;
  std::map<QString, VersionEntry*> entries_;
  QStringList headings_;
};

}  // namespace quorvel
