#include "app/src/data/json_prefix.h"

#include <cstring>

#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

bool oneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Walks JSON text from its start. Every step answers false (or nothing) once the text ends or is not
// JSON where the step stands: what comes after that is unknown.
class PrefixScanner {
 public:
  explicit PrefixScanner(std::string_view text) : text_(text) {}

  // True when the next character after blanks is c, which is then passed.
  bool take(char c) {
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool nextIs(char c) {
    skipBlanks();
    return at_ < text_.size() && text_[at_] == c;
  }

  // The decoded text that starts here, whole.
  std::optional<std::string> text() {
    if (!nextIs('"')) return std::nullopt;
    const std::size_t start = at_++;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\\') {
        at_ += 2;
        continue;
      }
      ++at_;
      if (c != '"') continue;
      try {
        const Json value = parseJson(text_.substr(start, at_ - start));
        if (value.is_string()) return value.get<std::string>();
      } catch (...) {
        // Not a JSON text after all (a bad escape, ill-formed UTF-8).
      }
      return std::nullopt;
    }
    return std::nullopt;
  }

  // Passes one whole value of any kind; depth counts the lists and objects around it.
  bool skipValue(int depth) {
    skipBlanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') return text().has_value();
    if (c == '{' || c == '[') return skipStructure(c == '{', depth);
    // A number or a literal: it is whole only when something follows it.
    const std::size_t start = at_;
    while (at_ < text_.size() && oneOf(text_[at_], "0123456789+-.eEtrufalsn")) ++at_;
    return at_ > start && at_ < text_.size();
  }

 private:
  bool skipStructure(bool object, int depth) {
    if (depth >= StoredJson::kMaxDepth) return false;
    const char close = object ? '}' : ']';
    ++at_;
    if (take(close)) return true;
    for (;;) {
      if (object && (!text() || !take(':'))) return false;
      if (!skipValue(depth + 1)) return false;
      if (take(',')) continue;
      return take(close);
    }
  }

  void skipBlanks() {
    while (at_ < text_.size() && oneOf(text_[at_], " \t\n\r")) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> JsonPrefix::textMember(std::string_view text, std::string_view key) {
  PrefixScanner scanner(text);
  if (!scanner.take('{')) return std::nullopt;
  if (scanner.nextIs('}')) return std::nullopt;
  for (;;) {
    const std::optional<std::string> name = scanner.text();
    if (!name || !scanner.take(':')) return std::nullopt;
    if (*name == key) return scanner.text();
    if (!scanner.skipValue(1)) return std::nullopt;
    if (!scanner.take(',')) return std::nullopt;
  }
}

}  // namespace quorvel
