#include "app/src/platform/save_file_dialog.h"

#include <utility>

#include <QFileInfo>
#include <QLineEdit>

namespace quorvel {

SaveFileDialog::SaveFileDialog(FileTypeGroup group, QWidget* parent) : QFileDialog(parent), group_(std::move(group)) {
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept() {
  auto* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString chosen = selectedFiles().value(0);
  if (nameField && !chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
    const QString target = group_.withExtension(chosen);
    if (target != chosen) {
      // The name as the user typed it, with the extension; a text Qt reads another way (a quoted name)
      // is replaced by the whole path.
      nameField->setText(group_.withExtension(nameField->text()));
      if (selectedFiles().value(0) != target) nameField->setText(target);
    }
  }
  QFileDialog::accept();
}

}  // namespace quorvel
