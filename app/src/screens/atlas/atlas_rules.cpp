/*
 * Changes the atlas state in place and derives the screen's texts and the archive entries from it.
 * Changes to sources or options end in repack, which replaces the layout, while scale and format
 * changes leave the packing alone. The texts read the stored layout and don't pack again. For an
 * export, exportEntries turns a layout, format and scales into entries, which exportZip then joins
 * into one archive.
 */
#include "app/src/screens/atlas/atlas_rules.h"

#include <algorithm>
#include <cmath>

#include "app/src/data/exports/export_archive.h"
#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/io/png.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

constexpr double kBytesPerMegabyte = 1048576.0;

QString q(const std::string& text) { return QString::fromStdString(text); }
QString n(long long value) { return QString::number(value); }

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Every change clears the names of the last export; a repack also goes back to the first page.
void repack(AtlasState& state) {
  // Reads enabled and options as they stand, so callers must change them first. The page goes back
  // to 0 because the new layout may have fewer pages and pageNote indexes with it unchecked.
  state.layout = AtlasRules::pack(state.enabled, state.options);
  state.page = 0;
  state.exported.reset();
}

}  // namespace

AtlasState AtlasRules::initial() {
  AtlasState state;
  for (const AtlasSource& source : AtlasSamples::all()) state.enabled.insert(source.id);
  state.layout = pack(state.enabled, state.options);
  return state;
}

AtlasLayout AtlasRules::pack(const std::set<std::string>& enabled, const AtlasOptions& options) {
  std::vector<AtlasFrame> frames;
  // Walking the source list instead of the set keeps the packer's input order independent of how
  // the ids sort; an id that matches no source adds no frames.
  for (const AtlasSource& source : AtlasSamples::all()) {
    if (!enabled.contains(source.id)) continue;
    for (AtlasFrame& frame : AtlasSamples::framesOf(source)) frames.push_back(std::move(frame));
  }
  return AtlasPacker::pack(frames, options);
}

void AtlasRules::toggleSprite(AtlasState& state, const std::string& id) {
  // erase returns how many ids it removed, so 0 means the source was off and has to be inserted.
  if (!state.enabled.erase(id)) state.enabled.insert(id);
  repack(state);
}

void AtlasRules::setOptions(AtlasState& state, const AtlasOptions& options) {
  state.options = options;
  repack(state);
}

void AtlasRules::toggleScale(AtlasState& state, int scale) {
  if (scale < 1 || scale > kMaxScale) return;
  // From {1, 2}, toggling 2 leaves {1}; toggling 1 after that changes nothing, because the set
  // must not become empty.
  if (!state.scales.contains(scale)) state.scales.insert(scale);
  else if (state.scales.size() > 1) state.scales.erase(scale);
  state.exported.reset();
}

void AtlasRules::setFormat(AtlasState& state, AtlasFormat format) {
  state.format = format;
  state.exported.reset();
}

void AtlasRules::setPage(AtlasState& state, int page) {
  // The size is made an int before subtracting: with no pages, an unsigned 0 - 1 would wrap to a
  // huge number, while here max turns -1 into 0.
  const int last = std::max(0, static_cast<int>(state.layout.pages.size()) - 1);
  state.page = std::clamp(page, 0, last);
}

QString AtlasRules::caption(const AtlasSource& source, const AtlasOptions& options) {
  QString text = n(static_cast<long long>(source.frames.size())) + QStringLiteral(" × ") + n(source.width) +
                 QStringLiteral("×") + n(source.height);
  const std::optional<TrimBox> trim =
      options.trim && source.trimmable ? AtlasSamples::trimOf(source) : std::optional<TrimBox>();
  // The cut size is added only when the box is smaller than the source. A fully transparent source
  // has no box and also keeps the plain text.
  if (trim && (trim->width != source.width || trim->height != source.height)) {
    return text + QStringLiteral(" → cắt ") + n(trim->width) + QStringLiteral("×") + n(trim->height);
  }
  return source.trimmable ? text : text + QStringLiteral(" · giữ nguyên");
}

QString AtlasRules::subtitle(const AtlasState& state) {
  return n(static_cast<long long>(state.layout.rects.size())) + QStringLiteral(" khung · ") +
         n(static_cast<long long>(state.layout.pages.size())) + QStringLiteral(" trang · ") + n(state.options.maxSize) +
         QStringLiteral(" px tối đa");
}

QString AtlasRules::pageChip(const AtlasPage& page, int index) {
  return QStringLiteral("Trang ") + n(index + 1) + QStringLiteral(" · ") + n(page.width) + QStringLiteral("×") + n(page.height);
}

QString AtlasRules::pageNote(const AtlasState& state) {
  if (state.layout.pages.empty()) return QStringLiteral("chưa có sprite");
  const AtlasPage& page = state.layout.pages[static_cast<std::size_t>(state.page)];
  return n(static_cast<long long>(page.placements.size())) + QStringLiteral(" khung trên trang này");
}

int AtlasRules::unplaced(const AtlasLayout& layout) {
  std::size_t placed = 0;
  for (const AtlasPage& page : layout.pages) placed += page.placements.size();
  // layout.rects counts frames with and without a page: 29 rects with 20 and 7 placements on two
  // pages leave 2.
  return static_cast<int>(layout.rects.size() - placed);
}

QString AtlasRules::unplacedWarning(const AtlasLayout& layout) {
  const int left = unplaced(layout);
  if (left == 0) return QString();
  return QStringLiteral("⚠ ") + n(left) + QStringLiteral(" khung không vừa trang nào — không có trong tệp xuất");
}

AtlasFigures AtlasRules::figures(const AtlasState& state) {
  const AtlasLayout& layout = state.layout;
  const auto pages = static_cast<long long>(layout.pages.size());
  AtlasFigures figures;
  // Without pages there is no ratio worth showing, so a dash stands in; otherwise 0.876 is shown
  // as 88%.
  figures.fill = pages == 0 ? QStringLiteral("—") : n(std::lround(layout.fillRatio() * 100)) + QStringLiteral("%");
  figures.pages = n(pages);
  // gpuBytes gets the whole set of scales, so the figure covers the chosen export sizes together;
  // 1572864 bytes divided by 1048576 is 1.5.
  figures.gpu = q(fixedDecimal(static_cast<double>(layout.gpuBytes(state.scales)) / kBytesPerMegabyte, 2)) +
                QStringLiteral(" MB");
  figures.drawCalls = n(pages) + QStringLiteral(" / màn");
  figures.manyPages = pages > 1;
  return figures;
}

QStringList AtlasRules::fileLines(const AtlasState& state) {
  QStringList lines;
  const auto count = static_cast<int>(state.layout.pages.size());
  // The set iterates in ascending order, so all pages at scale 1 come before those at scale 2. A
  // 256×128 page is listed as 512×256 at scale 2.
  for (int scale : state.scales) {
    for (int j = 0; j < count; ++j) {
      const AtlasPage& page = state.layout.pages[static_cast<std::size_t>(j)];
      lines << q(AtlasPacker::pageName(j, count, scale)) + QStringLiteral("  ") + n(page.width * scale) +
                   QStringLiteral("×") + n(page.height * scale);
    }
  }
  lines << QStringLiteral("atlas.") + q(std::string(atlasExtension(state.format))) + QStringLiteral("  · ") +
               n(static_cast<long long>(state.layout.rects.size())) + QStringLiteral(" khung");
  return lines;
}

QString AtlasRules::exportLabel(const AtlasState& state) {
  // The test is whether a list is present, not its length; any change that resets exported brings
  // the first label back.
  if (!state.exported) return QStringLiteral("Đóng gói & xuất");
  return QStringLiteral("Đã tạo ") + n(state.exported->size()) + QStringLiteral(" tệp ✓");
}

QString AtlasRules::zipName(AtlasFormat format) {
  return QStringLiteral("atlas_") + q(std::string(kAtlasFormats.name(format))) + QStringLiteral(".zip");
}

QString AtlasRules::exportedToast(int entries, const QString& path) {
  return QStringLiteral("Đã đóng gói ") + n(entries) + QStringLiteral(" tệp → ") + path;
}

std::vector<ZipEntry> AtlasRules::exportEntries(const AtlasLayout& layout, AtlasFormat format, const std::set<int>& scales) {
  std::vector<ZipEntry> entries;
  const auto count = static_cast<int>(layout.pages.size());
  for (int scale : scales) {
    for (int j = 0; j < count; ++j) {
      const PixelBufferPtr image = layout.pages[static_cast<std::size_t>(j)].render(scale);
      // PNG data is already deflated, so compressing it again would gain little; the metadata
      // texts below pass true instead.
      entries.push_back({AtlasPacker::pageName(j, count, scale), Png::encode(*image), false});
    }
  }
  // Defold's one atlas file names no scale: writing it per scale would repeat the same entry.
  const std::set<int> metadataScales = format == AtlasFormat::defold ? std::set<int>{1} : scales;
  for (int scale : metadataScales) {
    for (const AtlasTextFile& file : AtlasPacker::metadataFiles(layout, format, scale)) {
      entries.push_back({file.name, bytesOf(file.text), true});
    }
  }
  // For Defold, each frame also goes in as its own PNG, taken from the frame's source image and
  // not cut out of a rendered page.
  if (format == AtlasFormat::defold) {
    for (const AtlasRect& rect : layout.rects) {
      entries.push_back({"frames/" + rect.frame.name + ".png", Png::encode(*rect.frame.image), false});
    }
  }
  return entries;
}

Bytes AtlasRules::exportZip(const std::vector<ZipEntry>& entries) { return ExportArchive::zip(entries); }

}  // namespace quorvel
