/*
 * Looks colour texts up in one map shared by the whole process. The mutex is held while a new text
 * is parsed, so threads asking for the same one parse it once.
 */
#include "app/src/screens/tile_kit/tile_colors.h"

#include <map>
#include <mutex>
#include <string>

namespace quorvel {

namespace {

struct Cache {
  std::mutex lock;
  // std::less<> lets find() compare a string_view directly, without building a std::string.
  std::map<std::string, Color, std::less<>> colors;
};

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace

Color TileColors::hex(std::string_view text) {
  Cache& shared = cache();
  const std::lock_guard guard(shared.lock);
  if (const auto found = shared.colors.find(text); found != shared.colors.end()) return found->second;
  const Color color = Rgba::parseHex(text);  // throws before anything is kept
  shared.colors.emplace(std::string(text), color);
  return color;
}

std::size_t TileColors::cachedCount() {
  Cache& shared = cache();
  const std::lock_guard guard(shared.lock);
  return shared.colors.size();
}

}  // namespace quorvel
