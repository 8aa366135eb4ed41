#pragma once
// Reads an exported ZIP with outside tools: Python's zipfile lists the entries in archive order with
// their storage ("stored" or "deflated"); every PNG entry also gets its size from Pillow and the verdict
// of pngcheck ("ok" or "bad"): "atlas@2x.png stored 512x512 ok". Debian's Pillow lives in /usr/bin/python3.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvel::test {

inline QStringList describeZip(const QString& path) {
  static const QString script = QStringLiteral(
      "import sys, io, os, zipfile, subprocess, tempfile\n"
      "from PIL import Image\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "folder = tempfile.mkdtemp()\n"
      "for info in z.infolist():\n"
      "    data = z.read(info)\n"
      "    line = info.filename + (' stored' if info.compress_type == zipfile.ZIP_STORED else ' deflated')\n"
      "    if info.filename.endswith('.png'):\n"
      "        png = os.path.join(folder, 'entry.png')\n"
      "        open(png, 'wb').write(data)\n"
      "        ok = subprocess.run(['pngcheck', '-q', png], capture_output=True).returncode == 0\n"
      "        size = Image.open(io.BytesIO(data)).size\n"
      "        line += ' %dx%d %s' % (size[0], size[1], 'ok' if ok else 'bad')\n"
      "    print(line)\n");
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
  if (!python.waitForFinished(120000) || python.exitCode() != 0) {
    return {QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError())};
  }
  return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace quorvel::test
