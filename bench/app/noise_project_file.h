#pragma once
// Large project files of many-colour noise for the benchmarks that open them.

#include <QString>

namespace quorvel::bench {

// Writes at path (which must not exist yet) the project file of noiseDocument(side, layers, frames).
// Painting and encoding a file of hundreds of megabytes takes longer than opening it, and a loaded
// two-core machine can spend minutes on it: the file is made once per set of parameters (and file format
// version), kept in the temporary folder, and copied from there afterwards. Delete that copy to make it
// anew. False when a file cannot be written.
bool writeNoiseProjectFile(const QString& path, int side, int layers, int frames);

}  // namespace quorvel::bench
