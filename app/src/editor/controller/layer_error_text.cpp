#include "app/src/editor/controller/layer_error_text.h"

#include <array>
#include <vector>

namespace quorvel {
namespace {

struct Rule {
  std::vector<std::string_view> keys;
  const char* notice;
};

// Order matters: "Layer limit (256) reached" would also match a later key, and the first rule that
// matches decides.
const std::array<Rule, 7>& rules() {
  static const std::array<Rule, 7> table{{
      {{"last layer"}, "Tài liệu phải còn ít nhất 1 lớp"},
      {{"Layer limit"}, "Tối đa 256 lớp"},
      {{"layers"}, "Tối đa 256 lớp"},
      {{"nesting limit", "depth", "Depth"}, "Nhóm lồng tối đa 8 cấp"},
      {{"itself"}, "Không thể đưa nhóm vào chính nó"},
      {{"No layer below"}, "Không có lớp bên dưới"},
      {{"same parent", "parent"}, "Chỉ nhóm được các lớp cùng một nhóm cha"},
  }};
  return table;
}

}  // namespace

QString layerErrorText(std::string_view message) {
  for (const Rule& rule : rules()) {
    for (std::string_view key : rule.keys) {
      if (message.find(key) != std::string_view::npos) return QString::fromUtf8(rule.notice);
    }
  }
  return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

}  // namespace quorvel
