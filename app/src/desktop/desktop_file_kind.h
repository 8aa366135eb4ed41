#pragma once
// How the desktop shell sorts the files it is handed: by the extension of the name alone.

#include <QString>

namespace quorvel {

enum class DesktopFileKind { project, image, palette, unsupported };

class DesktopFileKinds {
 public:
  DesktopFileKinds() = delete;

  // The kind of the file name, from the text after its last "." in any case: ".qvl" is a project; png,
  // jpg, jpeg, gif, webp, heic and bmp are images; hex, gpl, pal and txt are palettes; anything else
  // (no "." included) is unsupported.
  static DesktopFileKind of(const QString& fileName);
};

}  // namespace quorvel
