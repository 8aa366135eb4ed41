#pragma once
// Tiled's own picture of an exported map: tmxrasterizer (Debian package "tiled", installed by the setup
// step) run without smoothing on the offscreen platform, read back as pixels.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "core/src/io/png.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel::test {

// Null, with a failed expectation saying why, when the tool is missing or fails. Options go before the
// file names.
inline PixelBufferPtr rasterizeTiled(const QString& map, const QStringList& options = {}) {
  const QString rasterizer = QStringLiteral("/usr/bin/tmxrasterizer");
  if (!QFile::exists(rasterizer)) {
    ADD_FAILURE() << "install the Debian package \"tiled\" (scripts/setup)";
    return nullptr;
  }
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  const QString drawn = map + QStringLiteral(".tiled.png");
  process.start(rasterizer, QStringList{QStringLiteral("--no-smoothing")} + options + QStringList{map, drawn});
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    ADD_FAILURE() << "tmxrasterizer failed: " << process.readAllStandardError().toStdString();
    return nullptr;
  }
  QFile file(drawn);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "tmxrasterizer wrote no picture";
    return nullptr;
  }
  const QByteArray bytes = file.readAll();
  return Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())));
}

}  // namespace quorvel::test
