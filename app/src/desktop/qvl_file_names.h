#pragma once
// The file name suggested for saving a copy of a document as a project file.

#include <QString>

namespace quorvel {

// The trimmed project name with each of / \ : * ? " < > | replaced by "_", "du_an" when nothing is
// left, followed by ".qvl".
QString qvlFileName(const QString& projectName);

}  // namespace quorvel
