/*
 * Keeps the files being opened in order of arrival and builds the notice from that list: the front
 * entry gives its name and stage, the others only their names.
 */
#include "app/src/desktop/opening_files.h"


#include <QStringList>

#include "app/src/desktop/drop_news.h"

namespace quorvel {

int OpeningFiles::add(const QString& name) {
  files_.push_back({nextKey_, name, ProjectFileStage::waiting});
  // Keys count up and are not reused, so one name added twice gives two separate entries.
  return nextKey_++;
}

void OpeningFiles::setStage(int key, ProjectFileStage stage) {
  for (File& file : files_) {
    if (file.key == key) file.stage = stage;
  }
}

void OpeningFiles::remove(int key) {
  std::erase_if(files_, [key](const File& file) { return file.key == key; });
}

QString OpeningFiles::text() const {
  if (files_.empty()) return {};
  const File& first = files_.front();
  QString text = QStringLiteral("Đang mở ") + first.name + QStringLiteral(" · ") + ProjectFileStages::label(first.stage);
  QStringList waiting;
  for (auto file = files_.begin() + 1; file != files_.end(); ++file) waiting << file->name;
  // With a single file the waiting part is left out.
  if (!waiting.isEmpty()) {
    text += QStringLiteral(" · Chờ mở ") + DropNews::listed(waiting, QStringLiteral("tệp khác"));
  }
  return text;
}

}  // namespace quorvel
