/*
 * Answers each string request for a scope from kAdjustScopeTable and converts the result to a
 * QString with qvString.
 */
#include "app/src/editor/commands/adjust_scope.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString AdjustScopes::name(AdjustScope scope) { return qvString(kAdjustScopeTable.name(scope)); }
QString AdjustScopes::text(AdjustScope scope) { return qvString(kAdjustScopeTable.text(scope)); }
QString AdjustScopes::label(AdjustScope scope) { return qvString(kAdjustScopeTable.label(scope)); }

}  // namespace quorvel
