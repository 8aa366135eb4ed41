#pragma once
// One file-type group of an open or save dialog: the label the dialog shows, the extensions it accepts
// (without dots) and the platform's type identifiers (uniform type identifiers on macOS).

#include <QString>
#include <QStringList>

namespace quorvel {

struct FileTypeGroup {
  QString label;
  QStringList extensions;
  QStringList typeIdentifiers;

  // The dialog's name filter, "label (*.a *.b)".
  QString nameFilter() const;
};

// The project file group of both project dialogs: "Dự án Quorvel", "qvl".
FileTypeGroup projectFileGroup();

}  // namespace quorvel
