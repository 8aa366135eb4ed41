#pragma once
// The project files on their way into the editor, in the order they were handed in (dropped, handed
// over or chosen with "Mở…"), told in one notice from the moment each is handed in until its editor shows
// it: "Đang mở big.qvl · Giải nén khung hình… · Chờ mở a.qvl, b.qvl". The first one is the one in
// work, the others wait their turn behind it.

#include <vector>

#include <QString>

#include "app/src/platform/project_file_opening.h"

namespace quorvel {

class OpeningFiles {
 public:
  // Adds a file at the end, waiting its turn; returns the key the other calls take.
  int add(const QString& name);
  // Nothing for a key that is not (or no longer) listed.
  void setStage(int key, ProjectFileStage stage);
  void remove(int key);

  bool isEmpty() const { return files_.empty(); }
  // The notice; empty when no file is on its way.
  QString text() const;

 private:
  struct File {
    int key;
    QString name;
    ProjectFileStage stage;
  };
  std::vector<File> files_;
  int nextKey_ = 0;
};

}  // namespace quorvel
