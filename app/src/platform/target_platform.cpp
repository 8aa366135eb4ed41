#include "app/src/platform/target_platform.h"

namespace quorvel {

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

QString platformName(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::android: return QStringLiteral("Android");
    case TargetPlatform::fuchsia: return QStringLiteral("Fuchsia");
    case TargetPlatform::iOS: return QStringLiteral("iPadOS");
    case TargetPlatform::linuxOS: return QStringLiteral("Linux");
    case TargetPlatform::macOS: return QStringLiteral("macOS");
    case TargetPlatform::windows: return QStringLiteral("Windows");
  }
  return QStringLiteral("Linux");
}

}  // namespace quorvel
