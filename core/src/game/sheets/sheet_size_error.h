#pragma once
// The refusal of a sheet whose side would pass the exporters' limit. Its text is the engine's English
// message, kept exactly (callers match it); the sizes ride along, so an editor can word the refusal in
// its own language without reading numbers out of that text.

#include <cstdint>

#include "core/src/base/errors.h"

namespace quorvel {

class SheetSizeError : public ArgumentError {
 public:
  // The longest side a sheet may have, sprite sheets and part sheets alike.
  static constexpr std::int64_t kMaxSide = 16384;

  enum class Sheet { sprite, part };

  // "Sheet <W>x<H> exceeds 16384 px".
  static SheetSizeError spriteSheet(std::int64_t width, std::int64_t height);
  // "Part sheet <W>x<H> exceeds 16384".
  static SheetSizeError partSheet(std::int64_t width, std::int64_t height);

  Sheet sheet() const { return sheet_; }
  std::int64_t width() const { return width_; }
  std::int64_t height() const { return height_; }

 private:
  SheetSizeError(Sheet sheet, std::int64_t width, std::int64_t height, const std::string& text)
      : ArgumentError(text), sheet_(sheet), width_(width), height_(height) {}
  Sheet sheet_;
  std::int64_t width_;
  std::int64_t height_;
};

}  // namespace quorvel
