#pragma once
// A save dialog that settles on the file its caller will write before it accepts. A name typed without
// one of the group's extensions gets the group's first one in the name field, so the overwrite question
// Qt asks inside accept() names that file and selectedFiles() answers it: the caller writes exactly the
// path the dialog gives, never a name the user was not asked about.

#include <QFileDialog>

#include "app/src/platform/file_type_group.h"

namespace quorvel {

class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(FileTypeGroup group, QWidget* parent);

  // Qt's own dialog calls it from the accept button, from Return in the name field and from a double
  // click on a file. A folder, or a name a native dialog already settled, is left to QFileDialog.
  void accept() override;

 private:
  FileTypeGroup group_;
};

}  // namespace quorvel
