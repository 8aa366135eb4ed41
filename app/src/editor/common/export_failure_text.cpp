#include "app/src/editor/common/export_failure_text.h"

#include <optional>

#include <QtGlobal>

#include "app/src/async/exception_boundary.h"
#include "core/src/game/sheets/sheet_size_error.h"

namespace quorvel {

QString sheetSizeText(const SheetSizeError& error) {
  const QString sheet = error.sheet() == SheetSizeError::Sheet::part ? QStringLiteral("sprite sheet của một bộ phận")
                                                                     : QStringLiteral("sprite sheet");
  return sheet + QStringLiteral(" sẽ có kích thước ") + QString::number(error.width()) + QStringLiteral(" × ") +
         QString::number(error.height()) + QStringLiteral(" px, vượt giới hạn ") +
         QString::number(SheetSizeError::kMaxSide) + QStringLiteral(" px mỗi cạnh");
}

namespace {

// sheetSizeText of the sheet size error inside error, its English text logged when asked; nothing for
// any other error.
std::optional<QString> oversizeText(const std::exception_ptr& error, bool log) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const SheetSizeError& e) {
    if (log) qWarning("Quorvel refused an export: %s", e.what());
    return sheetSizeText(e);
  } catch (...) {
    // Any other failure keeps its own text.
  }
  return std::nullopt;
}

}  // namespace

QString exportRefusalText(const std::exception_ptr& error) {
  return oversizeText(error, false).value_or(failureText(error));
}

QString exportFailureText(const std::exception_ptr& error) {
  return oversizeText(error, true).value_or(failureText(error));
}

}  // namespace quorvel
