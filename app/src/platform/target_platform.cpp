/*
 * Fixes the build's platform at compile time from Qt's system macros, then answers what follows
 * from a platform: key notation, desktop shell, display name. The answers depend on their argument
 * alone, so a caller may ask about a platform other than its own.
 */
#include "app/src/platform/target_platform.h"

#include "core/src/util/enum_table.h"
#include "design/src/qv_string.h"

namespace quorvel {
namespace {

// Labels are the names shown in version lines.
constexpr EnumRow<TargetPlatform> kPlatformRows[] = {
    {TargetPlatform::android, "android", "Android"},
    {TargetPlatform::fuchsia, "fuchsia", "Fuchsia"},
    {TargetPlatform::iOS, "iOS", "iPadOS"},
    {TargetPlatform::linuxOS, "linuxOS", "Linux"},
    {TargetPlatform::macOS, "macOS", "macOS"},
    {TargetPlatform::windows, "windows", "Windows"},
};
constexpr EnumTable kPlatformTable{kPlatformRows};
// The rows follow the declaration order of TargetPlatform; a new enumerator needs its row at the
// same place, or the build stops here.
static_assert(kPlatformTable.inOrder());

}  // namespace

TargetPlatform currentTargetPlatform() {
#if defined(Q_OS_IOS)
  return TargetPlatform::iOS;
#elif defined(Q_OS_ANDROID)
  return TargetPlatform::android;
#elif defined(Q_OS_MACOS)
  return TargetPlatform::macOS;
#elif defined(Q_OS_WIN)
  return TargetPlatform::windows;
#else
  return TargetPlatform::linuxOS;
#endif
}

KeyNotation keyNotationOf(TargetPlatform platform) {
  return platform == TargetPlatform::macOS || platform == TargetPlatform::iOS ? KeyNotation::mac : KeyNotation::pc;
}

bool desktopShellActiveOn(TargetPlatform platform) {
  return platform == TargetPlatform::macOS || platform == TargetPlatform::linuxOS ||
         platform == TargetPlatform::windows;
}

// Reads the label, not the name: iOS gives "iPadOS".
QString platformName(TargetPlatform platform) { return qvString(kPlatformTable.label(platform)); }

}  // namespace quorvel
