/*
 * Builds an icon from a 32 x 32 composition, the sprite layer laid over a pattern, which is then
 * scaled and only afterwards cut by the mask. The unmixed background layer goes along as the
 * margin source wherever the size is not a whole multiple. The export walks the targets, picks the
 * file names by platform and size, encodes each picture as PNG, and adds the XML and JSON that
 * refer to them; the zip only wraps that list.
 */
#include "core/src/game/icons/app_icon.h"

#include <algorithm>
#include <cmath>

#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "core/src/base/errors.h"
#include "core/src/util/decimal.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace {

// Holds 0 to 15 once each, picked by row and column modulo 4; the larger the value compared with
// it, the more cells of a 4 x 4 block it exceeds.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr std::array<std::string_view, 5> kDensities = {"mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi"};
// Runs parallel to kDensities: the position of a size found here names its mipmap folder, so both
// lists must keep the same order.
constexpr std::array<int, 5> kDensitySizes = {48, 72, 96, 144, 192};

struct IosSlot {
  int size;
  std::string_view idiom;
  std::string_view points;
  std::string_view scale;
};
// Each size is the points times the scale, as in 83.5 x 2 = 167. An iOS target whose size has no
// row here is not exported.
constexpr std::array<IosSlot, 5> kIosSlots = {{
    {120, "iphone", "60x60", "2x"},
    {180, "iphone", "60x60", "3x"},
    {152, "ipad", "76x76", "2x"},
    {167, "ipad", "83.5x83.5", "2x"},
    {1024, "ios-marketing", "1024x1024", "1x"},
}};

constexpr std::string_view kAdaptiveXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<adaptive-icon xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
    "    <background android:drawable=\"@mipmap/ic_launcher_background\" />\n"
    "    <foreground android:drawable=\"@mipmap/ic_launcher_foreground\" />\n"
    "</adaptive-icon>\n";

// A rounded square with corner size a at three corners and b at the bottom right, both as fractions of
// the side; X and Y are the pixel centre.
bool insideRoundRect(int size, double X, double Y, double a, double b) {
  const double n = size;
  const double half = n / 2;
  // The corner is chosen before X and Y are folded into the top-left quarter below; afterwards all
  // four quarters look alike and b could not be told from a.
  const double q = (X > half && Y > half ? b : a) * n;
  if (X > half) X = n - X;
  if (Y > half) Y = n - Y;
  if (X >= q || Y >= q) return true;
  // Reduces to sqrt(X/q) + sqrt(Y/q) >= 1, a curve that meets both sides at distance q from the
  // corner. With size 100 and a = 0.22, q is 22: pixel (4, 4) gives about 0.90 and is out, pixel
  // (6, 6) gives about 1.09 and is in.
  return std::sqrt(1 - (q - X) / q) + std::sqrt(1 - (q - Y) / q) >= 1;
}

// The adaptive icon's foreground: the sprite layer at 72/48 of the icon size, centred on a transparent
// canvas of 108/48 of it (the safe zone Android crops from).
PixelBufferPtr adaptiveForeground(const AppIconSpec& spec, int size, IconFit fit) {
  // As a one-pixel margin it answers every clamped position, so the sprite layer's own edge pixels
  // are not stretched into the space around it under integer fit.
  const PixelBuffer clear(1, 1);
  const auto scaled = AppIcon::scale(*AppIcon::foregroundLayer(spec), size * 72 / 48, fit, &clear);
  // Multiplied before dividing to stay exact: size 48 gives a layer of 72 on a canvas of 108,
  // placed at offset 18.
  const int side = size * 108 / 48;
  auto canvas = std::make_shared<PixelBuffer>(side, side);
  const int offset = (side - scaled->width()) / 2;
  canvas->blit(*scaled, offset, offset);
  return canvas;
}

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Adds a file, or replaces the bytes of one already named, keeping its place.
void put(std::vector<ExportFile>& files, std::string name, Bytes bytes) {
  // A target given twice therefore yields one file holding the later bytes, not two entries of the
  // same name.
  for (auto& f : files) {
    if (f.name == name) {
      f.bytes = std::move(bytes);
      return;
    }
  }
  files.push_back({std::move(name), std::move(bytes)});
}

}  // namespace

const std::array<IconTarget, 11>& IconTarget::all() {
  // The platform strings are compared literally in exportFiles. The 512 entry has no density of
  // that size, which is what sends it to the store picture there.
  static const std::array<IconTarget, 11> targets = {{
      {"Android", "mdpi", 48},
      {"Android", "hdpi", 72},
      {"Android", "xhdpi", 96},
      {"Android", "xxhdpi", 144},
      {"Android", "xxxhdpi", 192},
      {"Android", "Google Play", 512},
      {"iOS", "iPhone @2x", 120},
      {"iOS", "iPhone @3x", 180},
      {"iOS", "iPad", 152},
      {"iOS", "iPad Pro", 167},
      {"iOS", "App Store", 1024},
  }};
  return targets;
}

std::string IconTarget::describe(IconFit fit) const {
  const std::string head = std::to_string(size) + " px · ×";
  if (fit == IconFit::fill) {
    std::string factor = fixedDecimal(size / 32.0, 2);
    // A whole factor drops its decimals: 96 shows 3, while 48 keeps 1.50.
    if (factor.size() > 3 && factor.compare(factor.size() - 3, 3, ".00") == 0) factor.resize(factor.size() - 3);
    return head + factor;
  }
  if (exact()) return head + std::to_string(size / 32) + " ✓";
  // An odd margin leaves its extra pixel on the right, matching the rounding in scale(): 167 has
  // margin 7, split 3/4, while 120 has 24 and shows a single 12.
  const int left = margin() / 2;
  const int right = margin() - left;
  const std::string band = left == right ? std::to_string(left) : std::to_string(left) + "/" + std::to_string(right);
  return head + std::to_string(size / 32) + " + lề " + band;
}

PixelBufferPtr AppIcon::backgroundLayer(const AppIconSpec& spec) {
  auto layer = std::make_shared<PixelBuffer>(kCanvas, kCanvas);
  Color* px = layer->data();
  for (int r = 0; r < kCanvas; ++r) {
    for (int c = 0; c < kCanvas; ++c) {
      Color color = spec.primary;
      switch (spec.background) {
        case IconBackground::solid:
          break;
        case IconBackground::checker:
          // Squares of four pixels, the top-left one primary.
          if ((r / 4 + c / 4) % 2 == 1) color = spec.secondary;
          break;
        case IconBackground::dither:
          // The left side grows from 0 in the top row to 16 in the bottom row, so the top is all
          // primary and the bottom all secondary. Row 15 gives about 7.7 against 15, 7, 13, 5: two
          // of four pixels turn secondary.
          if (static_cast<double>(r) / 31 * 16 > kDither[r % 4][c % 4]) color = spec.secondary;
          break;
      }
      px[r * kCanvas + c] = color;
    }
  }
  layer->touch();
  return layer;
}

PixelBufferPtr AppIcon::foregroundLayer(const AppIconSpec& spec) {
  const PixelBuffer& sprite = spec.sprite;
  const int k = std::clamp(spec.scale, 1, kCanvas);
  // In 64 bits: a wide sprite at a large scale reaches past int before it is cropped.
  const std::int64_t ox = (kCanvas - static_cast<std::int64_t>(sprite.width()) * k) / 2;
  // Negative when the scaled sprite is larger than the canvas, which crops it around its centre.
  const std::int64_t oy = (kCanvas - static_cast<std::int64_t>(sprite.height()) * k) / 2;
  std::array<std::array<Color, kCanvas>, kCanvas> opaque{};  // 0 where not opaque
  for (int y = 0; y < kCanvas; ++y) {
    for (int x = 0; x < kCanvas; ++x) {
      const std::int64_t dx = x - ox;
      const std::int64_t dy = y - oy;
      // Must come before the division: -1 / k truncates to 0 for k above 1 and would repeat the
      // sprite's first column or row outside it.
      if (dx < 0 || dy < 0) continue;
      const std::int64_t sx = dx / k;
      const std::int64_t sy = dy / k;
      if (sx >= sprite.width() || sy >= sprite.height()) continue;
      const Color c = sprite.get(static_cast<int>(sx), static_cast<int>(sy));
      // Forcing full alpha also keeps black distinct from the 0 that marks an empty pixel.
      if (Rgba::alpha(c) >= 128) opaque[y][x] = c | 0xFF000000u;
    }
  }
  auto layer = std::make_shared<PixelBuffer>(kCanvas, kCanvas);
  Color* px = layer->data();
  auto isOpaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kCanvas && y < kCanvas && opaque[y][x] != 0;
  };
  // Neighbours are looked up in opaque, not in the layer being written, so the outline stays one
  // pixel thick instead of growing from its own pixels. Diagonal contact does not count, and
  // sprite pixels are never overwritten.
  for (int y = 0; y < kCanvas; ++y) {
    for (int x = 0; x < kCanvas; ++x) {
      if (opaque[y][x] != 0) {
        px[y * kCanvas + x] = opaque[y][x];
      } else if (spec.outline &&
                 (isOpaque(x - 1, y) || isOpaque(x + 1, y) || isOpaque(x, y - 1) || isOpaque(x, y + 1))) {
        px[y * kCanvas + x] = spec.outlineColor;
      }
    }
  }
  layer->touch();
  return layer;
}

PixelBufferPtr AppIcon::compose(const AppIconSpec& spec) {
  auto out = backgroundLayer(spec);
  out->blit(*foregroundLayer(spec), 0, 0, /*skipTransparent=*/true);
  return out;
}

PixelBufferPtr AppIcon::scale(const PixelBuffer& source, int size, IconFit fit, const PixelBuffer* margin) {
  if (size < 1 || size > kMaxSize) throw RangeError::range(size, 1, kMaxSize, "size");
  const PixelBuffer& edge = margin != nullptr ? *margin : source;
  const std::int64_t w = source.width();
  const std::int64_t h = source.height();
  auto out = std::make_shared<PixelBuffer>(size, size);
  Color* px = out->data();
  if (fit == IconFit::fill) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Both products are 64-bit because w and h are. From 32 to 48, columns 0, 1, 2, 3 read
        // source columns 0, 0, 1, 2.
        px[static_cast<std::size_t>(y) * size + x] = source.get(static_cast<int>(x * w / size), static_cast<int>(y * h / size));
      }
    }
  } else {
    // The factor never drops below 1, so a source larger than the target is cropped through a
    // negative offset, not shrunk. Factor and offset come from the width and serve both axes; the
    // calls here pass 32 x 32 layers. Size 167 gives factor 5 and offset 3.
    const std::int64_t s = std::max<std::int64_t>(1, size / std::max<std::int64_t>(w, 1));
    const std::int64_t o = (size - w * s) / 2;
    // Positions before the source get -1 explicitly, since plain division would round the nearest
    // ones to 0 and count them as inside.
    auto sourceIndex = [&](int d) -> std::int64_t { return d - o < 0 ? -1 : (d - o) / s; };
    for (int y = 0; y < size; ++y) {
      const std::int64_t sy = sourceIndex(y);
      for (int x = 0; x < size; ++x) {
        const std::int64_t sx = sourceIndex(x);
        Color c;
        if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
          c = source.get(static_cast<int>(sx), static_cast<int>(sy));
        } else {
          // Clamping each axis separately continues the margin's border pixels outwards: at size
          // 167, column 163 maps to 32 and reads column 31 of its own row.
          c = edge.get(static_cast<int>(std::clamp<std::int64_t>(sx, 0, edge.width() - 1)),
                       static_cast<int>(std::clamp<std::int64_t>(sy, 0, edge.height() - 1)));
        }
        px[static_cast<std::size_t>(y) * size + x] = c;
      }
    }
  }
  out->touch();
  return out;
}

bool AppIcon::inside(IconMask mask, int size, int x, int y) {
  const double X = x + 0.5;
  const double Y = y + 0.5;
  const double half = size / 2.0;
  switch (mask) {
    case IconMask::circle:
      return (X - half) * (X - half) + (Y - half) * (Y - half) <= half * half;
    case IconMask::squircle:
      // A fourth-power circle, fuller than the round one: it still touches the middle of each
      // side, but the corner pixel of a 32-pixel icon sums to about 1.76 and is out.
      return std::pow(std::abs(X - half) / half, 4) + std::pow(std::abs(Y - half) / half, 4) <= 1;
    case IconMask::rounded:
      return insideRoundRect(size, X, Y, 0.22, 0.22);
    case IconMask::drop:
      // Three corners curve over half the side and so run into each other; only the bottom right
      // stays nearly square.
      return insideRoundRect(size, X, Y, 0.5, 0.12);
    case IconMask::ios:
      return insideRoundRect(size, X, Y, 0.225, 0.225);
  }
  return true;
}

PixelBuffer& AppIcon::applyMask(PixelBuffer& buffer, IconMask mask) {
  // Masks are defined on square icons; a non-square buffer is tested against its width.
  Color* px = buffer.data();
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      if (!inside(mask, buffer.width(), x, y)) px[static_cast<std::size_t>(y) * buffer.width() + x] = 0;
    }
  }
  buffer.touch();
  return buffer;
}

PixelBufferPtr AppIcon::render(const AppIconSpec& spec, int size, IconFit fit, bool masked) {
  // Passing the background keeps a sprite or outline that touches the canvas edge from being
  // smeared into the margin.
  auto icon = scale(*compose(spec), size, fit, backgroundLayer(spec).get());
  if (masked) applyMask(*icon, spec.mask);
  return icon;
}

std::vector<ExportFile> AppIcon::exportFiles(const AppIconSpec& spec, const std::vector<IconTarget>& targets,
                                             IconFit fit) {
  const auto composition = compose(spec);
  const auto background = backgroundLayer(spec);
  std::vector<ExportFile> files;
  bool anyDensity = false;
  Json images = Json::array();
  for (const IconTarget& target : targets) {
    const int n = target.size;
    if (target.platform == "Android") {
      const auto density = std::find(kDensitySizes.begin(), kDensitySizes.end(), n);
      if (density != kDensitySizes.end()) {
        const std::string folder =
            "android/res/mipmap-" + std::string(kDensities[static_cast<std::size_t>(density - kDensitySizes.begin())]) + "/";
        auto launcher = scale(*composition, n, fit, background.get());
        // Only this launcher picture is masked. The adaptive layers and the store pictures stay
        // full squares.
        applyMask(*launcher, spec.mask);
        put(files, folder + "ic_launcher.png", Png::encode(*launcher));
        put(files, folder + "ic_launcher_foreground.png", Png::encode(*adaptiveForeground(spec, n, fit)));
        // Same side as the foreground canvas, 108 for a 48 target, so the two layers line up.
        put(files, folder + "ic_launcher_background.png", Png::encode(*scale(*background, n * 108 / 48, fit)));
        anyDensity = true;
      } else {
        put(files, "android/play_store_" + std::to_string(n) + ".png",
            Png::encode(*scale(*composition, n, fit, background.get())));
      }
    } else if (target.platform == "iOS") {
      const auto slot = std::find_if(kIosSlots.begin(), kIosSlots.end(), [n](const IosSlot& s) { return s.size == n; });
      if (slot == kIosSlots.end()) continue;
      const std::string name = "Icon-" + std::to_string(n) + ".png";
      // Has to be asked before put() adds the name; asked afterwards it would always be true and
      // no image would be listed in Contents.json.
      const bool listed = std::any_of(files.begin(), files.end(),
                                      [&](const ExportFile& f) { return f.name == "ios/AppIcon.appiconset/" + name; });
      put(files, "ios/AppIcon.appiconset/" + name, Png::encode(*scale(*composition, n, fit, background.get())));
      if (!listed) {
        Json entry = Json::object();
        entry["filename"] = name;
        entry["idiom"] = slot->idiom;
        entry["scale"] = slot->scale;
        entry["size"] = slot->points;
        images.push_back(std::move(entry));
      }
    }
  }
  // Written once however many densities were exported, since it refers to the layers by resource
  // name and not by size.
  if (anyDensity) put(files, "android/res/mipmap-anydpi-v26/ic_launcher.xml", bytesOf(kAdaptiveXml));
  if (!images.empty()) {
    Json contents = Json::object();
    contents["images"] = std::move(images);
    contents["info"] = Json::object({{"author", "quorvel"}, {"version", 1}});
    put(files, "ios/AppIcon.appiconset/Contents.json", bytesOf(writeJson(contents) + "\n"));
  }
  return files;
}

Bytes AppIcon::exportZip(const AppIconSpec& spec, const std::vector<IconTarget>& targets, IconFit fit) {
  std::vector<ZipEntry> entries;
  // The returned list lives until the loop ends, so names and bytes can be moved out of it without
  // copying the pictures.
  for (ExportFile& file : exportFiles(spec, targets, fit)) entries.push_back({std::move(file.name), std::move(file.bytes), true});
  return Zip::encode(entries);
}

}  // namespace quorvel
