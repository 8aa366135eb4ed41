#pragma once
// Puts every screen at a device pixel ratio for as long as it lives, as QT_SCALE_FACTOR does at start:
// windows then get backing stores, grabs and painter transforms of that ratio, fractional ones included,
// on the offscreen platform too. Back to 1 afterwards.

#include <QtGui/private/qhighdpiscaling_p.h>

namespace quorvel::test {

class ScopedScreenScale {
 public:
  explicit ScopedScreenScale(double ratio) { QHighDpiScaling::setGlobalFactor(ratio); }
  ~ScopedScreenScale() { QHighDpiScaling::setGlobalFactor(1); }
  ScopedScreenScale(const ScopedScreenScale&) = delete;
  ScopedScreenScale& operator=(const ScopedScreenScale&) = delete;
};

}  // namespace quorvel::test
