#pragma once
// The sell form (ScreenIds::kSell): the user picks one of their sellable projects, free or paid, the
// licence prices or the free licence and what buyers receive, and submits the draft for review through
// the community back-end. Every edit returns the page to editing; a paid draft with a price below
// 10.000 ₫ cannot be submitted (button and Command+Enter alike). A submission that fails leaves the form
// as it was, with a notice. Every action and continuation ends in the page's boundary, whose failures
// show as the frame's notice.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

namespace quorvel {

class CommunityRepository;
class ProviderContainer;
class Router;
class SellView;

class SellScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr Vnd kMinimumPrice = 10000;
  static inline const QString kPriceError = QStringLiteral("Giá tối thiểu 10.000 ₫ mỗi giấy phép");
  static inline const QString kSubmitFailed = QStringLiteral("Không gửi được tin đăng — bản nháp vẫn còn đây, hãy thử lại: ");

  explicit SellScreen(ProviderContainer& container, QWidget* parent = nullptr);

  SellView* view() const { return view_; }
  const ListingDraft& draft() const { return draft_; }
  bool sent() const { return sent_; }
  const std::optional<QString>& notice() const { return notice_; }

  // The draft the page starts with: knight_idle, paid at 25.000 and 79.000 ₫, CC BY, sheet, source,
  // json and gif.
  static ListingDraft initialDraft();
  // A typed price: the trimmed text read as a decimal integer; anything else (the empty text too) is 0.
  static Vnd priceOf(const QString& text);
  // The price error of a draft: for a paid one with either price below the minimum.
  static std::optional<QString> priceError(const ListingDraft& draft);

  void update(const ListingDraft& draft);
  void setPrice(const std::optional<QString>& personalText, const std::optional<QString>& commercialText);
  void toggleOption(ListingOption option);
  void submit();
  void saveDraft();

 private:
  void load();
  // The sellable project of the draft, else the first one, else none.
  std::optional<SellableProject> selected() const;
  void note(const QString& text);
  void go(const QString& location);
  void sync();

  ProviderContainer& container_;
  std::shared_ptr<CommunityRepository> repository_;
  std::shared_ptr<Router> router_;
  SellView* view_ = nullptr;
  std::vector<SellableProject> projects_;
  ListingDraft draft_;
  bool sent_ = false;
  bool submitting_ = false;
  std::optional<QString> notice_;
};

}  // namespace quorvel
