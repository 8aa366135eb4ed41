/*
 * Builds a community project's preview frames and its downloadable ZIP. communityPackageZip drives
 * the rest: it takes the idle frames from previewFrames, lays them side by side on one sheet,
 * describes that sheet with sheetJson, adds the readme text and hands the three entries to
 * ExportArchive. Everything is computed from the arguments, so no call order is needed.
 */
#include "app/src/data/community/marketplace_package.h"

#include <QStringList>

#include "app/src/data/exports/export_archive.h"
#include "app/src/data/exports/export_names.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

Bytes utf8(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

PixelBufferPtr MarketplacePackage::shifted(const PixelBuffer& base, int dx, int dy) {
  // Built as an array and handed over whole, so the new frame keeps revision 0.
  PixelVector pixels(static_cast<std::size_t>(base.width()) * static_cast<std::size_t>(base.height()), 0);
  for (int y = 0; y < base.height(); ++y) {
    for (int x = 0; x < base.width(); ++x) {
      // Each target pixel looks back to its source. With dx = 1, column 0 would read column -1, so
      // it stays 0, while column 1 takes column 0; pixels pushed past the far edge are dropped.
      if (base.contains(x - dx, y - dy)) pixels[static_cast<std::size_t>(y * base.width() + x)] = base.get(x - dx, y - dy);
    }
  }
  return std::make_shared<PixelBuffer>(base.width(), base.height(), std::move(pixels));
}

// The unmoved frames share the base pointer rather than a copy, so writing to one would change its
// twin.
std::vector<PixelBufferPtr> MarketplacePackage::previewFrames(PreviewSprite sprite, const QString& tag) {
  const PixelBufferPtr base = PreviewSprites::buffer(sprite);
  if (tag == u"walk"_s) return {base, shifted(*base, 1, 1), shifted(*base, 1, 0), shifted(*base, 0, 1)};
  if (tag == u"attack"_s) return {shifted(*base, -1, 0), base, shifted(*base, 1, 0), shifted(*base, 1, 0)};
  return {base, shifted(*base, 0, 1), base, shifted(*base, 0, 1)};
}

std::string MarketplacePackage::sheetJson(const CommunityProject& project, const QString& imageName, int frameWidth,
                                          int frameHeight) {
  Json animations = Json::object();
  // A later tag of the same name replaces the earlier one's text at the earlier one's place.
  for (const CommunityAnimTag& tag : project.tags) animations[tag.name.toStdString()] = tag.frames.toStdString();
  // A project without tags still gets one animation, "idle" with "4 khung", matching the four idle
  // frames on the sheet.
  if (project.tags.empty()) animations["idle"] = std::to_string(kFrameCount) + " khung";
  Json sheet = Json::object();
  sheet["image"] = imageName.toStdString();
  sheet["frameWidth"] = frameWidth;
  sheet["frameHeight"] = frameHeight;
  sheet["frames"] = kFrameCount;
  sheet["animations"] = std::move(animations);
  return writeJson(sheet);
}

QString MarketplacePackage::readme(const CommunityProject& project, const std::optional<CommunityOrder>& order) {
  QString licence = project.licenseNote;
  if (order) {
    // The order holds a licence id. The project's label for it is preferred; an id the project
    // doesn't list is printed as it is. Without an order the project's own licence note stands.
    const std::optional<CommunityLicense> bought = project.license(order->license);
    licence = bought ? bought->label : order->license;
  }
  QStringList lines{project.title, u"Tác giả: "_s + project.author, u"Giấy phép: "_s + licence};
  if (order) lines << u"Mã đơn: "_s + order->id;
  lines << u"Engine: "_s + project.engines;
  return lines.join(u'\n') + u'\n';
}

Bytes MarketplacePackage::communityPackageZip(const CommunityProject& project, const std::optional<CommunityOrder>& order) {
  const std::vector<PixelBufferPtr> frames = previewFrames(project.sprite, u"idle"_s);
  const int w = frames.front()->width();
  const int h = frames.front()->height();
  // Frames share one size, since shifted keeps the base's, so the first one measures all. Four 16
  // x 16 frames give a 64 x 16 sheet, with frame 2 starting at x = 32.
  PixelBuffer sheet(w * static_cast<int>(frames.size()), h);
  for (std::size_t i = 0; i < frames.size(); ++i) sheet.blit(*frames[i], static_cast<int>(i) * w, 0);
  const QString slug = FileNames::slug(project.title);
  // This string names both the PNG entry and the JSON's "image"; changing one alone would break
  // the link between them.
  const QString image = slug + u"_sheet.png"_s;
  return ExportArchive::zip(std::vector<ZipEntry>{
      {image.toStdString(), Png::encode(sheet), false},
      {(slug + u".json"_s).toStdString(), utf8(sheetJson(project, image, w, h)), true},
      {"README.txt", utf8(readme(project, order).toStdString()), true},
  });
}

}  // namespace quorvel
