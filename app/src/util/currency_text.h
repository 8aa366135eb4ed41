#pragma once

#include <QString>

namespace quorvel {

// An amount of Vietnamese đồng rounded to a whole number (halves away from zero), its digits grouped
// by three with ".", a "-" when negative and " ₫" after: -49500.5 gives "-49.501 ₫".
QString formatVnd(double amount);

}  // namespace quorvel
