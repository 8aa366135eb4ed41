/*
 * Builds the two ZIP archives of the hit-box editor in memory. Both routes run the same way: a
 * list of files is made from the document, then packed under a name with the matching ending. The
 * document's name travels in two forms, one for entry and file names and one for the text inside
 * the files. The left-facing route works on a mirrored copy, so sheet and boxes are read from the
 * same flipped document.
 */
#include "app/src/screens/hitbox_editor/hitbox_exports.h"

#include "app/src/data/exports/export_archive.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/screens/hitbox_editor/hitbox_rules.h"
#include "core/src/edit/canvas_transform.h"
#include "core/src/game/sheets/hitbox_export.h"
#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

// Every frame in one row at scale 1, no padding, transparent: at most 12 × 512 px wide, far inside
// the sheet limit.
ExportOptions sheetOptions() {
  ExportOptions options;
  options.scale = 1;
  options.layout = SheetLayout::row;
  options.padding = 0;
  options.background = std::nullopt;
  return options;
}

// The byte array takes its own copy of the ZIP, so the local buffer may go out of scope on return.
HitboxArchive pack(const std::vector<ExportFile>& files, const std::string& fileName) {
  const Bytes zip = ExportArchive::zip(files);
  return {QString::fromStdString(fileName),
          QByteArray(reinterpret_cast<const char*>(zip.data()), static_cast<qsizetype>(zip.size())),
          static_cast<int>(files.size())};
}

bool breaksText(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

}  // namespace

std::string HitboxExports::entryBase(const QString& name) { return ExportNames::safe(name).toStdString(); }

// Filters one UTF-16 unit at a time; surrogate halves are in another category, so characters
// outside the basic plane stay whole. A name "a", line break, "b" becomes "ab".
std::string HitboxExports::textName(const QString& name) {
  QString kept;
  kept.reserve(name.size());
  for (const QChar c : name) {
    if (!breaksText(c)) kept += c;
  }
  return kept.toStdString();
}

std::vector<ExportFile> HitboxExports::withDataFiles(const PixelDocument& document, const QString& name) {
  const std::string base = entryBase(name);
  const std::string text = textName(name);
  const std::vector<FrameBoxes> boxes = HitboxRules::allBoxes(document);
  std::vector<ExportFile> files = Exporter::exportSheet(document, sheetOptions(), EngineMeta::phaser, base);
  // Boxes and tags are both listed in frame order, so entry i of each belongs to frame i.
  files.push_back(textFile(base + "_hitbox.json", HitboxExport::documentJson(text, document.width, document.height,
                                                                             boxes, HitboxRules::tags(document))));
  files.push_back(textFile(base + "_hitbox.gd", HitboxExport::godot(text, boxes)));
  files.push_back(textFile(base + "_hitbox_unity.json", HitboxExport::unity(text, boxes)));
  return files;
}

PixelDocumentPtr HitboxExports::leftFacing(const PixelDocument& document) {
  PixelDocumentPtr copy = document.snapshot();
  // The canvas size is passed unchanged, so the width used to flip the boxes is the width the
  // pixels were flipped in.
  transformCanvas(*copy, copy->width, copy->height);
  for (const FramePtr& frame : copy->frames) frame->boxes = frame->boxes.flipped(copy->width);
  return copy;
}

std::vector<ExportFile> HitboxExports::leftFiles(const PixelDocument& document, const QString& name) {
  // The suffix is added after cleaning, to both forms of the name, so the entries and the name
  // inside the JSON agree.
  const std::string base = entryBase(name) + "_left";
  const std::string text = textName(name) + "_left";
  const PixelDocumentPtr mirrored = leftFacing(document);
  std::vector<ExportFile> files = Exporter::exportSheet(*mirrored, sheetOptions(), EngineMeta::none, base);
  files.push_back(textFile(base + "_hitbox.json", HitboxExport::documentJson(text, mirrored->width, mirrored->height,
                                                                             HitboxRules::allBoxes(*mirrored))));
  return files;
}

HitboxArchive HitboxExports::withData(const PixelDocument& document, const QString& name) {
  return pack(withDataFiles(document, name), entryBase(name) + "_hitbox.zip");
}

HitboxArchive HitboxExports::left(const PixelDocument& document, const QString& name) {
  return pack(leftFiles(document, name), entryBase(name) + "_left.zip");
}

}  // namespace quorvel
