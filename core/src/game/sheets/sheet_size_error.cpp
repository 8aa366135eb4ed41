/*
 * Both factories only word and fill the error; neither compares the sizes with the limit, so the
 * caller tests them first, as checkedStripSize does.
 */
#include "core/src/game/sheets/sheet_size_error.h"

#include <string>

namespace quorvel {

namespace {
std::string sizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

SheetSizeError SheetSizeError::spriteSheet(std::int64_t width, std::int64_t height) {
  return {Sheet::sprite, width, height, "Sheet " + sizeText(width, height) + " exceeds " + std::to_string(kMaxSide) + " px"};
}

SheetSizeError SheetSizeError::partSheet(std::int64_t width, std::int64_t height) {
  // No " px" at the end, unlike the sprite sheet text; matching callers depend on the difference.
  return {Sheet::part, width, height, "Part sheet " + sizeText(width, height) + " exceeds " + std::to_string(kMaxSide)};
}

}  // namespace quorvel
