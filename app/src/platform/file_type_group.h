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
  // The file a save of this group writes at path: path unchanged when it already ends with one of the
  // extensions in any case (or the group has none), else path followed by "." and the first extension.
  QString withExtension(const QString& path) const;
};

// The project file group of both project dialogs: "Dự án Quorvel", "qvl".
FileTypeGroup projectFileGroup();

}  // namespace quorvel
