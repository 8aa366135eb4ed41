#pragma once
// Helpers shared by the painting tests: buffers written and read as small grids of characters.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/src/model/pixel_buffer.h"

namespace quorvel::test {

using Rows = std::vector<std::string>;

// One character per pixel through the key; '.' is transparent unless the key says otherwise.
inline PixelBufferPtr bufferOf(const Rows& rows, const std::map<char, Color>& key) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
  auto buffer = std::make_shared<PixelBuffer>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      auto it = key.find(ch);
      buffer->pixels()[static_cast<std::size_t>(y * width + x)] = it == key.end() ? 0 : it->second;
    }
  }
  return buffer;
}

// The inverse of bufferOf: '?' for a colour the key does not hold.
inline Rows rowsOf(const PixelBuffer& buffer, const std::map<char, Color>& key) {
  Rows rows;
  for (int y = 0; y < buffer.height(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.width(); ++x) {
      const Color c = buffer.get(x, y);
      char ch = '?';
      for (const auto& [k, v] : key) {
        if (v == c) ch = k;
      }
      row.push_back(ch);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace quorvel::test
