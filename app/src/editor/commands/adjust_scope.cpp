#include "app/src/editor/commands/adjust_scope.h"

namespace quorvel {

QString AdjustScopes::name(AdjustScope scope) {
  switch (scope) {
    case AdjustScope::color: return QStringLiteral("color");
    case AdjustScope::ramp: return QStringLiteral("ramp");
    case AdjustScope::palette: return QStringLiteral("palette");
  }
  return QStringLiteral("color");
}

QString AdjustScopes::text(AdjustScope scope) { return QStringLiteral("AdjustScope.") + name(scope); }

QString AdjustScopes::label(AdjustScope scope) {
  switch (scope) {
    case AdjustScope::color: return QStringLiteral("Một màu");
    case AdjustScope::ramp: return QStringLiteral("Cả dải");
    case AdjustScope::palette: return QStringLiteral("Toàn bảng");
  }
  return QStringLiteral("Một màu");
}

}  // namespace quorvel
