/*
 * Looks up fixed tables of opaque colours written as 0xAARRGGBB, one for shade ramps and one for
 * display names.
 */
#include "app/src/editor/controller/sweetie_names.h"

#include <array>
#include <utility>

namespace quorvel {
namespace {

constexpr std::array<std::pair<Color, const char*>, 16> kNames = {{
    {0xFF1A1C2Cu, "Mực đêm"},   {0xFF29366Fu, "Xanh đêm"}, {0xFF5D275Du, "Mận"},       {0xFF3B5DC9u, "Xanh lam"},
    {0xFFB13E53u, "Đỏ son"},    {0xFF41A6F6u, "Xanh trời"}, {0xFFEF7D57u, "Cam đất"},  {0xFF73EFF7u, "Xanh băng"},
    {0xFFFFCD75u, "Vàng kem"},  {0xFFF4F4F4u, "Trắng"},    {0xFFA7F070u, "Xanh chồi"}, {0xFF94B0C2u, "Thép"},
    {0xFF38B764u, "Xanh lá"},   {0xFF566C86u, "Thép tối"}, {0xFF257179u, "Xanh rêu"},  {0xFF333C57u, "Đá"},
}};

}  // namespace

const std::vector<ColorRamp>& SweetieNames::ramps() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // valid. The ramps all share their darkest and lightest colours.
  static const std::vector<ColorRamp> kRamps = {
      {0xFF1A1C2Cu, 0xFF29366Fu, 0xFF3B5DC9u, 0xFF41A6F6u, 0xFF73EFF7u, 0xFFF4F4F4u},
      {0xFF1A1C2Cu, 0xFF5D275Du, 0xFFB13E53u, 0xFFEF7D57u, 0xFFFFCD75u, 0xFFF4F4F4u},
      {0xFF1A1C2Cu, 0xFF257179u, 0xFF38B764u, 0xFFA7F070u, 0xFFF4F4F4u},
      {0xFF1A1C2Cu, 0xFF333C57u, 0xFF566C86u, 0xFF94B0C2u, 0xFFF4F4F4u},
  };
  return kRamps;
}

std::optional<QString> SweetieNames::nameOf(Color color) {
  for (const auto& [value, name] : kNames) {
    // The whole value is compared, so 0x801A1C2C gets no name although 0xFF1A1C2C has one.
    if (value == color) return QString::fromUtf8(name);
  }
  return std::nullopt;
}

}  // namespace quorvel
