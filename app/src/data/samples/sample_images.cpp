/*
 * Computes a sunset picture pixel by pixel from fixed formulas. sunset fills the buffer in row
 * order and splits it at kHorizon between sky and water. Each of those starts from a vertical
 * gradient and lets later shapes overwrite earlier ones, so the order of the tests is the order of
 * depth.
 */
#include "app/src/data/samples/sample_images.h"

#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

constexpr int kSide = 256;
constexpr double kHorizon = 158.72;

// The opaque colour between a and b at t, each channel rounded half away from zero.
Color mix(Color a, Color b, double t) {
  const auto channel = [t](std::uint32_t from, std::uint32_t to) {
    return std::lround(static_cast<double>(from) * (1 - t) + static_cast<double>(to) * t);
  };
  return Rgba::fromChannels(channel(Rgba::red(a), Rgba::red(b)), channel(Rgba::green(a), Rgba::green(b)),
                            channel(Rgba::blue(a), Rgba::blue(b)));
}

Color sky(int x, int y) {
  const double s = y / kHorizon;
  Color c = s < 0.55 ? mix(0xFF3B2A5A, 0xFFB5476A, s / 0.55) : mix(0xFFB5476A, 0xFFF6A35C, (s - 0.55) / 0.45);
  const double sx = x - 174.08;
  const double sy = y - 102.4;
  // 792.9856 is 28.16 squared, the radius of the disc.
  if (sx * sx + sy * sy < 792.9856) c = 0xFFFFD27A;
  // The ridge peaks at y = 81.92 and drops one row per column to either side.
  const double farTop = kHorizon - (1 - std::abs(x - 71.68) / 76.8) * 76.8;
  if (y > farTop) c = mix(0xFF6B3A6E, 0xFF4E2A5C, (y - farTop) / (kHorizon - farTop + 1));
  const double nearTop = kHorizon - (1 - std::abs(x - 168.96) / 71.68) * 40.96;
  if (y > nearTop) c = 0xFF432657;
  return c;
}

Color water(int x, int y) {
  const double w = (y - kHorizon) / 97.28;
  Color c = mix(0xFF3A4A86, 0xFF1F2747, w);
  // Integer division makes bands of five rows: 160 to 164 are lit, 165 to 169 are not.
  if (std::abs(x - 174.08) < (1 - w) * 17.92 && (y / 5) % 2 == 0) c = 0xFFF6A35C;
  if (y > 225.28 + 7.68 * std::sin(2 * std::numbers::pi * x / 256)) c = 0xFF1E2A22;
  return c;
}

}  // namespace

PixelBufferPtr SampleImages::sunset() {
  auto image = std::make_shared<PixelBuffer>(kSide, kSide);
  Color* out = image->data();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) *out++ = y < kHorizon ? sky(x, y) : water(x, y);
  }
  return image;
}

}  // namespace quorvel
