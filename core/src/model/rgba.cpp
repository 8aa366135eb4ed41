/*
 * Packs channels into colours and converts colours to and from hex text, with alpha in the highest
 * digits both ways, so what toHex prints parses back to the same value.
 */
#include "core/src/model/rgba.h"

#include <algorithm>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Rgba::fromChannels(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a) {
  auto clamp = [](std::int64_t v) { return static_cast<Color>(std::clamp<std::int64_t>(v, 0, 255)); };
  return clamp(a) << 24 | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

Color Rgba::parseHex(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  if (digits.size() != 6 && digits.size() != 8) throw FormatError("Invalid hex color", std::string(text));
  Color value = 0;
  for (char c : digits) {
    int v = hexValue(c);
    if (v < 0) throw FormatError("Invalid hex color", std::string(text));
    // Each digit pushes the earlier ones up four bits: eight digits fill the 32 bits, six leave
    // the top byte 0 for the opaque alpha.
    value = value << 4 | static_cast<Color>(v);
  }
  return digits.size() == 6 ? (value | 0xFF000000u) : value;
}

std::string Rgba::toHex(Color c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out = "#";
  // Shift of the first digit printed: 20 starts at red for six digits, 28 at alpha for eight.
  int firstShift = alpha(c) == 255 ? 20 : 28;
  for (int shift = firstShift; shift >= 0; shift -= 4) out.push_back(kDigits[(c >> shift) & 0xF]);
  return out;
}

}  // namespace quorvel
