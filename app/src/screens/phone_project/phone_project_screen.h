#pragma once
// The phone layout's project page (the route outside the registry, ScreenIds::kPhoneProject, with the
// project's id; the most-liked project without one): the bobbing preview, the project's facts, like
// and follow, and one action: buy the chosen licence through the payment sheet, download a free
// project, or open an owned or own one in the phone editor. Dismissing the sheet buys nothing; a
// purchase or download that fails leaves the page as it was, with a notice. Every action and
// continuation ends in the page's boundary.

#include <chrono>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/phone_project/phone_preview_clock.h"

namespace quorvel {

class CommunityRepository;
class PhoneProjectView;
class FrameClock;
class FrameTicker;
class ProviderContainer;
class Router;
class WindowOverlay;

class PhoneProjectScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kPurchaseFailed = QStringLiteral("Thanh toán không thành công — bạn không bị trừ tiền. Hãy thử lại: ");
  static inline const QString kDownloadFailed = QStringLiteral("Không tải được gói, hãy thử lại: ");

  // The preview plays on frames (the application's frame clock when null).
  PhoneProjectScreen(ProviderContainer& container, std::optional<QString> id, std::shared_ptr<FrameClock> frames = nullptr,
                     QWidget* parent = nullptr);
  ~PhoneProjectScreen() override;

  PhoneProjectView* view() const { return view_; }
  bool ticking() const { return ticker_ != nullptr; }
  const std::optional<CommunityProject>& project() const { return project_; }
  const QString& licenseId() const { return licenseId_; }
  bool busy() const { return busy_; }
  const std::optional<QString>& notice() const { return notice_; }
  const PhonePreviewClock& clock() const { return clock_; }
  // The payment sheet while it is open.
  WindowOverlay* sheet() const;

  void toggleLike();
  void toggleFollow();
  void pickLicense(const QString& licenseId);
  void togglePlay();
  void openPayment();
  void buy(const QString& code);
  void download();

 private:
  void load();
  void failed(const QString& text);
  void goPhone(const QString& screenId);
  void sync();

  ProviderContainer& container_;
  std::shared_ptr<CommunityRepository> repository_;
  std::shared_ptr<Router> router_;
  std::optional<QString> id_;
  PhoneProjectView* view_ = nullptr;
  std::shared_ptr<FrameClock> frames_;
  std::unique_ptr<FrameTicker> ticker_;
  PhonePreviewClock clock_;
  QPointer<WindowOverlay> sheet_;
  std::optional<CommunityProject> project_;
  bool loaded_ = false;
  bool following_ = false;
  QString licenseId_;
  std::optional<QString> notice_;
  bool noticeFailed_ = false;
  bool busy_ = false;
};

}  // namespace quorvel
