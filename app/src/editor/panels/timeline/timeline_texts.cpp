#include "app/src/editor/panels/timeline/timeline_texts.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

QString TimelineTexts::speed(int durationMs) {
  const int ms = std::max(1, durationMs);
  // 1000 / ms is a half only when that half is exact in a double, so lround sees the true value.
  const long fps = std::lround(1000.0 / ms);
  return QString::number(fps) + QStringLiteral(" fps · ") + QString::number(ms) + QStringLiteral(" ms");
}

QString TimelineTexts::onion(bool on) {
  return on ? QStringLiteral("Onion skin: khung trước hiện mờ") : QStringLiteral("Onion skin: tắt (phím O)");
}

QString TimelineTexts::history(int steps) {
  return QStringLiteral("lịch sử: ") + QString::number(steps) + QStringLiteral(" bước");
}

}  // namespace quorvel
