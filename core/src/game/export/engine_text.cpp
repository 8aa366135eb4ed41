/*
 * Escapes names for three text syntaxes in one pass over their bytes. The two quoted forms share
 * one loop and differ only in the function passed in for the rarer control characters, while XML
 * text has a loop of its own. The results hold no surrounding quotes or tags; the caller writes
 * those.
 */
#include "core/src/game/export/engine_text.h"

namespace quorvel {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isControl(unsigned char c) { return c < 0x20; }

void appendUnicodeEscape(std::string& out, unsigned char c) {
  out += "\\u00";
  out.push_back(kHexDigits[c >> 4]);
  out.push_back(kHexDigits[c & 0xF]);
}

// Writing all three digits keeps a digit that follows in the name from being read as part of the
// escape. Byte 27 gives 0, 3, 3, so "\033".
void appendOctalEscape(std::string& out, unsigned char c) {
  out.push_back('\\');
  out.push_back(static_cast<char>('0' + (c >> 6)));
  out.push_back(static_cast<char>('0' + ((c >> 3) & 7)));
  out.push_back(static_cast<char>('0' + (c & 7)));
}

// The inside of a C-like double-quoted string: backslash, double quote, line feed, carriage return and
// tab escaped with a backslash, every other control character written by escapeControl.
std::string cQuoted(std::string_view text, void (*escapeControl)(std::string&, unsigned char)) {
  std::string out;
  out.reserve(text.size());
  // The bytes are read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
  // negative and count as control characters.
  for (unsigned char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (isControl(c)) {
          escapeControl(out, c);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out;
}

}  // namespace

std::string godotQuoted(std::string_view text) { return cQuoted(text, appendUnicodeEscape); }

std::string protoTextQuoted(std::string_view text) { return cQuoted(text, appendOctalEscape); }

std::string xmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default:
        if (isControl(c)) {
          out += "\xEF\xBF\xBD";  // U+FFFD
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out;
}

}  // namespace quorvel
