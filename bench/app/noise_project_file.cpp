#include "bench/app/noise_project_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "bench/art_content.h"
#include "core/src/io/qvl.h"

namespace quorvel::bench {

bool writeNoiseProjectFile(const QString& path, int side, int layers, int frames) {
  const QString folder = QDir::tempPath() + QStringLiteral("/quorvel-bench");
  const QString kept = folder + QStringLiteral("/noise-%1-%2x%3-v%4.qvl").arg(side).arg(layers).arg(frames).arg(Qvl::kVersion);
  if (!QFile::exists(kept)) {
    const Bytes bytes = Qvl::encode(*noiseDocument(side, layers, frames));
    // Renamed into place whole: a run stopped halfway leaves no short file to be taken for the real one.
    QSaveFile out(kept);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly)) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    if (!out.commit()) return false;
  }
  return QFile::copy(kept, path);
}

}  // namespace quorvel::bench
