/*
 * Builds the onboarding texts for the platform's drawing device, afresh on each call. The pen's
 * name goes into the first page's body, a switch picks the whole body of the second, and the
 * gesture word is given out separately for the picture. iOS and Android have their own cases, and
 * other platforms share the default.
 */
#include "app/src/screens/onboarding/onboard_step.h"

namespace quorvel {

QString OnboardStep::penWord(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::iOS: return QStringLiteral("Apple Pencil");
    case TargetPlatform::android: return QStringLiteral("S Pen");
    default: return QStringLiteral("bút Wacom");
  }
}

// The word has to match the gesture described in the second page's body below, so change the two
// together.
QString OnboardStep::gestureWord(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::iOS: return QStringLiteral("chạm đúp");
    case TargetPlatform::android: return QStringLiteral("nút bút");
    default: return QStringLiteral("đầu tẩy");
  }
}

std::array<OnboardStep, OnboardStep::kCount> OnboardStep::forPlatform(TargetPlatform platform) {
  QString swapBody;
  switch (platform) {
    case TargetPlatform::iOS:
      swapBody = QStringLiteral(
          "Chạm đúp thân bút để chuyển giữa bút và tẩy. Với Pencil Pro, bóp nhẹ để mở bảng màu tròn ngay dưới "
          "đầu bút.");
      break;
    case TargetPlatform::android:
      swapBody = QStringLiteral("Bấm nút trên S Pen để chuyển giữa bút và tẩy. Giữ nút và chạm để hút màu ngay dưới đầu bút.");
      break;
    default:
      swapBody = QStringLiteral(
          "Lật bút để dùng đầu tẩy, hoặc bấm B / E để đổi nhanh. Áp lực và độ nghiêng của bảng vẽ được nhận đầy đủ.");
      break;
  }
  // The order is the page index used by OnboardScreen and the dots. OnboardStep has no default
  // constructor, so leaving out one of the kCount entries does not compile.
  return {
      OnboardStep(QStringLiteral("Bút để vẽ, ngón tay để di chuyển"),
                  QStringLiteral("Mỗi lần chạm ") + penWord(platform) +
                      QStringLiteral(" là đúng một pixel. Ngón tay chỉ cuộn, zoom và dùng cử chỉ — không bao giờ vẽ "
                                     "nhầm vì lòng bàn tay.")),
      OnboardStep(QStringLiteral("Đổi công cụ mà không rời canvas"), swapBody),
      OnboardStep(QStringLiteral("Từ khung hình thẳng tới game"),
                  QStringLiteral("Vẽ hoạt ảnh, xuất sprite sheet kèm metadata cho Unity, Godot hay Phaser — đúng kích "
                                 "thước, không làm mờ pixel.")),
  };
}

}  // namespace quorvel
