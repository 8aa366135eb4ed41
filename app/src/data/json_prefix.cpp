#include "app/src/data/json_prefix.h"

#include <utility>

#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Follows the parser's events and keeps what the reader would hold for one top-level member at the
// point where the events stop: the text of its last occurrence, nothing when that is not a text or is
// not yet whole. The parser stops at the first byte that is not JSON (or at the end of a cut text) and
// tells nothing past it; nesting past the reader's limit stops it too.
class MemberListener final : public nlohmann::json_sax<Json> {
 public:
  explicit MemberListener(std::string_view key) : key_(key) {}

  const std::optional<std::string>& found() const { return found_; }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool string(string_t& text) override {
    if (depth_ == 1 && awaiting_) found_ = std::move(text);
    return value();
  }
  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    // A later member of the same key replaces the earlier, as in the reader.
    if (depth_ == 1 && name == key_) {
      awaiting_ = true;
      found_.reset();
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool value() {
    if (depth_ == 1) awaiting_ = false;
    return true;
  }
  bool open() {
    value();
    return ++depth_ <= StoredJson::kMaxDepth;
  }
  bool close() {
    --depth_;
    return true;
  }

  std::string_view key_;
  int depth_ = 0;  // the lists and objects open around the next event
  bool awaiting_ = false;
  std::optional<std::string> found_;
};

}  // namespace

std::optional<std::string> JsonPrefix::textMember(std::string_view text, std::string_view key) {
  MemberListener listener(key);
  try {
    Json::sax_parse(text.begin(), text.end(), &listener);
  } catch (...) {
    return std::nullopt;  // no memory left for a text: nothing is known
  }
  return listener.found();
}

}  // namespace quorvel
