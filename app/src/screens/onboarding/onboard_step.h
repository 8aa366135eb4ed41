#pragma once
// The texts of the three onboarding pages, in the words of the platform's drawing device.

#include <QString>
#include <array>

#include "app/src/platform/target_platform.h"

namespace quorvel {

class OnboardStep {
 public:
  static constexpr int kCount = 3;

  OnboardStep(QString title, QString body) : title_(std::move(title)), body_(std::move(body)) {}

  const QString& title() const { return title_; }
  const QString& body() const { return body_; }

  // The three pages in order.
  static std::array<OnboardStep, kCount> forPlatform(TargetPlatform platform);
  // "Apple Pencil" on iOS, "S Pen" on Android, "bút Wacom" elsewhere.
  static QString penWord(TargetPlatform platform);
  // The pen's switching gesture named in the second page's picture: "chạm đúp" on iOS, "nút bút" on
  // Android, "đầu tẩy" elsewhere.
  static QString gestureWord(TargetPlatform platform);

 private:
  QString title_;
  QString body_;
};

}  // namespace quorvel
