#pragma once

#include <QString>

namespace quorvel {

class ExportNames {
 public:
  ExportNames() = delete;
  // A name safe as one file name: every \ / : * ? " < > | and control character becomes "_", white
  // space is trimmed, and an empty result, "." or ".." becomes "export". It can never name a folder
  // above or below the one it is written into.
  static QString safe(const QString& name);
  // A path safe inside an archive: each part between "/" made safe as above, so an entry unpacks into a
  // folder of its archive's own, never above it or to an absolute path ("../../x.png" becomes
  // "export/export/x.png"). A name without "/" is made safe as a file name.
  static QString archiveEntry(const QString& name);
};

class FileNames {
 public:
  FileNames() = delete;
  // A lower-case ASCII slug of letters, digits and single underscores: Vietnamese letters folded to
  // their base letters ("Nhân vật mới" -> "nhan_vat_moi"), any other run of characters one "_", none
  // at either end; "x" when nothing is left.
  static QString slug(const QString& text);
};

}  // namespace quorvel
