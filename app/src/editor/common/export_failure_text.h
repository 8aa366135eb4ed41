#pragma once
// Why an export failed, in the window's words. The engine refuses an oversize sheet in English (a contract
// its callers match); the window names the size in Vietnamese from the error's own numbers and leaves the
// English text to the log.

#include <exception>

#include <QString>

namespace quorvel {

class SheetSizeError;

// "sprite sheet sẽ có kích thước 98512 × 8224 px, vượt giới hạn 16384 px mỗi cạnh" (a part's sheet
// says so), in lower case to follow the caller's own words.
QString sheetSizeText(const SheetSizeError& error);

// The reason of a refused export: sheetSizeText for a sheet over the side limit, any other failure's own
// text (failureText). Nothing is logged: the preview asks at every rebuild.
QString exportRefusalText(const std::exception_ptr& error);

// The same for a failed export, after "Xuất thất bại: "; a sheet over the limit logs the engine's text.
QString exportFailureText(const std::exception_ptr& error);

}  // namespace quorvel
