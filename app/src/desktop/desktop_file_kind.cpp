/*
 * Sorts a file name by its extension, lowercased so that case does not matter, testing for a
 * project first, then an image, then a palette. The file itself is not opened, so its content may
 * still turn out to be something else.
 */
#include "app/src/desktop/desktop_file_kind.h"

#include <QStringList>

namespace quorvel {

DesktopFileKind DesktopFileKinds::of(const QString& fileName) {
  static const QStringList kImages = {QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("heic"),
                                      QStringLiteral("bmp")};
  // "png" is also a palette format, but a dropped picture is far more often meant as an image.
  static const QStringList kPalettes = {QStringLiteral("hex"), QStringLiteral("gpl"), QStringLiteral("pal"),
                                        QStringLiteral("txt")};
  const QString lower = fileName.toLower();
  const qsizetype dot = lower.lastIndexOf(QLatin1Char('.'));
  // "a.b.PNG" gives "png"; "png" without a dot and "a." both give an empty extension, which
  // matches nothing.
  const QString extension = dot < 0 ? QString() : lower.mid(dot + 1);
  if (extension == QLatin1String("qvl")) return DesktopFileKind::project;
  if (kImages.contains(extension)) return DesktopFileKind::image;
  if (kPalettes.contains(extension)) return DesktopFileKind::palette;
  return DesktopFileKind::unsupported;
}

}  // namespace quorvel
