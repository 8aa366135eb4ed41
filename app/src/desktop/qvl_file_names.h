#pragma once
// File names for saving a copy of a document as a project file.

#include <QString>

namespace quorvel {

// The trimmed project name with each of / \ : * ? " < > | replaced by "_", "du_an" when nothing is
// left, followed by ".qvl".
QString qvlFileName(const QString& projectName);

// The path unchanged when it already ends with ".qvl" in any case, else the path followed by ".qvl".
QString withQvlExtension(const QString& path);

}  // namespace quorvel
