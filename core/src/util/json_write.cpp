/*
 * Turns a Json tree into pretty-printed text by appending to a single string. writeJson starts
 * writeValue at depth 0, which calls itself for the contents of lists and objects and hands texts
 * and keys to writeString and reals to formatJsonDouble. An error leaves by exception, so a caller
 * of writeJson never receives half a text.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

void writeString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and pass the control
  // character test below.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case 8: out += "\\b"; break;
      case 9: out += "\\t"; break;
      case 10: out += "\\n"; break;
      case 12: out += "\\f"; break;
      case 13: out += "\\r"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

// depth is the level of the value itself: its contents are indented by depth + 1 and its closing
// bracket by depth. The caller has already written the indent before the value.
void writeValue(std::string& out, const Json& value, int depth) {
  auto newline = [&](int level) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(level) * 2, ' ');
  };
  switch (value.type()) {
    case Json::value_t::null: out += "null"; break;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    // Kept apart from the signed case so that integers above the int64 maximum print in full.
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: out += formatJsonDouble(value.get<double>()); break;
    case Json::value_t::string: writeString(out, value.get_ref<const std::string&>()); break;
    case Json::value_t::array: {
      if (value.empty()) {
        out += "[]";
        break;
      }
      out.push_back('[');
      bool first = true;
      for (const auto& element : value) {
        if (!first) out.push_back(',');
        first = false;
        newline(depth + 1);
        writeValue(out, element, depth + 1);
      }
      newline(depth);
      out.push_back(']');
      break;
    }
    case Json::value_t::object: {
      if (value.empty()) {
        out += "{}";
        break;
      }
      out.push_back('{');
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out.push_back(',');
        first = false;
        newline(depth + 1);
        writeString(out, key);
        out += ": ";
        writeValue(out, member, depth + 1);
      }
      newline(depth);
      out.push_back('}');
      break;
    }
    default: throw ArgumentError("Unsupported JSON value");
  }
}

}  // namespace

std::string formatJsonDouble(double value) {
  if (!std::isfinite(value)) throw ArgumentError("Non-finite number in JSON: " + std::to_string(value));
  // Zero lies below the 1e-6 limit and would otherwise come out in exponent form; signbit is
  // needed because -0.0 == 0 is true.
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";

  // Shortest round-trip digits in scientific form, e.g. "-1.2345e-07".
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  // to_chars writes no terminating null, so the end comes from result.ptr.
  std::string scientific(buffer, result.ptr);
  bool negative = scientific[0] == '-';
  std::size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  // atoi accepts the sign and the padding zero: "-07" gives -7.
  int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }

  std::string out = negative ? "-" : "";
  double magnitude = std::fabs(value);
  // The digits are placed by pointAt. 0.0625 has digits "625" and exponent -2, so pointAt is -1
  // and one zero goes in front; 12.5 has "125" and pointAt 2, giving "12.5"; 100 has "1" and
  // pointAt 3, giving "100.0".
  if (magnitude >= 1e-6 && magnitude < 1e21) {
    int pointAt = exponent + 1;  // digits before the decimal point
    if (pointAt <= 0) {
      out += "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
      out += digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0') + ".0";
    } else {
      out += digits.substr(0, static_cast<std::size_t>(pointAt)) + "." + digits.substr(static_cast<std::size_t>(pointAt));
    }
  } else {
    out += digits.substr(0, 1);
    // Appended, not `"." + digits.substr(1)`, which draws a false -Wrestrict from GCC 12 at -O2.
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    out += exponent < 0 ? "e-" : "e+";
    // Printing the number anew drops the padding zero that to_chars puts in the exponent: 1.5e-07
    // becomes 1.5e-7.
    out += std::to_string(std::abs(exponent));
  }
  return out;
}

std::string writeJson(const Json& value) {
  std::string out;
  writeValue(out, value, 0);
  return out;
}

}  // namespace quorvel
