#pragma once
// The two exports of the hit-box editor, built off the UI thread from a document snapshot:
// - with data: the sprite sheet with its Phaser metadata and the boxes of every frame as the system's
//   own JSON, a Godot script constant and Unity-oriented JSON, in "<name>_hitbox.zip";
// - left-facing: the sprite mirrored left to right with its boxes, pivots and anchors mirrored to match,
//   as a sheet and box JSON (no tags), in "<name>_left.zip".
// The name comes from the document and may hold anything a file name on disk can ("/", "..", line
// breaks): ZIP entry names take it through ExportNames::safe, and the texts take it with its control
// characters stripped (their writers escape quotes and backslashes), so ordinary names are unchanged.

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/src/game/export/export_file.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelDocument;
using PixelDocumentPtr = std::shared_ptr<PixelDocument>;

// A ZIP ready for the export sink: its file name, its bytes and how many files it holds.
struct HitboxArchive {
  QString fileName;
  QByteArray bytes;
  int fileCount = 0;
};

class HitboxExports {
 public:
  HitboxExports() = delete;

  // The name as the start of ZIP entry and file names.
  static std::string entryBase(const QString& name);
  // The name as written inside the texts: every control character and line or paragraph separator
  // removed, nothing else changed.
  static std::string textName(const QString& name);

  // name.png, name.json (Phaser), name_hitbox.json, name_hitbox.gd, name_hitbox_unity.json.
  static std::vector<ExportFile> withDataFiles(const PixelDocument& document, const QString& name);
  // A mirrored copy of the document: every cel baked at offset (0, 0) and flipped (cels that shared a
  // buffer and an offset share the result), every frame's boxes, pivot and anchors mirrored to match.
  // The given document is not changed.
  static PixelDocumentPtr leftFacing(const PixelDocument& document);
  // name_left.png and name_left_hitbox.json of the mirrored copy.
  static std::vector<ExportFile> leftFiles(const PixelDocument& document, const QString& name);

  // The files packed: "<entry base>_hitbox.zip" and "<entry base>_left.zip".
  static HitboxArchive withData(const PixelDocument& document, const QString& name);
  static HitboxArchive left(const PixelDocument& document, const QString& name);
};

}  // namespace quorvel
