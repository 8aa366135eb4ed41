/*
 * Ties each enumeration to one constexpr table of names, display texts and, for some, an extra
 * column such as a search tag, a second line or a number of days. The build checks the tables, the
 * value lists are taken from them, and a small class per enumeration gives static access to the
 * texts as QString. A new enumerator needs its row at the matching place in the table; the list
 * and the class then follow from it.
 */
#pragma once
// The enumerations of the community marketplace and the seller studio, with their display texts.

#include <array>
#include <string_view>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"
#include "design/src/qv_string.h"

namespace quorvel {

enum class CommunityKind { sprite, anim, tiles, ui };
// The repository treats hot and newest as orderings of all projects, while free, paid and
// following choose which projects are kept and leave them in stored order.
enum class CommunityTab { hot, newest, free, paid, following };
enum class PaymentMethod { applePay, card, momo, zaloPay, bankQr };
enum class ListingMode { free, paid };
enum class FreeLicense { cc0, by, nc };
// Drafts hold these in a std::set, so the declaration order is also the order in which chosen
// options are iterated.
enum class ListingOption { sheet, source, json, gif, remix, tip };
// A submitted listing enters as review, whether it is sold or free; live and free keep the two
// published cases apart.
enum class ListingStatus { live, free, review, draft };
enum class StudioRange { week, month, quarter };

// The lower-case text shown on project cards and searched by queries.
struct KindTag {
  // Views a string literal from the table below, so it stays valid for the whole run.
  std::string_view tag;
};
// The second line of an option.
struct OptionDetail {
  std::string_view detail;
};
struct RangeDays {
  int days = 0;
};

// A row holds the enumerator, an ASCII name, the display text and, in inner braces, the extra
// column. The tag is kept apart from the display text because it is written for running text:
// "Hoạt ảnh" against "hoạt ảnh".
inline constexpr EnumRow<CommunityKind, KindTag> kCommunityKindRows[] = {
    {CommunityKind::sprite, "sprite", "Sprite", {"sprite"}},
    {CommunityKind::anim, "anim", "Hoạt ảnh", {"hoạt ảnh"}},
    {CommunityKind::tiles, "tiles", "Tileset", {"tileset"}},
    {CommunityKind::ui, "ui", "Bộ UI", {"bộ UI"}},
};
inline constexpr EnumRow<CommunityTab> kCommunityTabRows[] = {
    {CommunityTab::hot, "hot", "Nổi bật"},         {CommunityTab::newest, "newest", "Mới nhất"},
    {CommunityTab::free, "free", "Miễn phí"},      {CommunityTab::paid, "paid", "Đang bán"},
    {CommunityTab::following, "following", "Đang theo dõi"},
};
// The extra column is the second line shown with a method. Purchases in the repository interface
// take no payment method, so these rows carry texts only.
inline constexpr EnumRow<PaymentMethod, OptionDetail> kPaymentMethodRows[] = {
    {PaymentMethod::applePay, "applePay", "Apple Pay", {"Face ID / Touch ID"}},
    {PaymentMethod::card, "card", "Thẻ Visa / Mastercard", {"thẻ đã lưu ··4417"}},
    {PaymentMethod::momo, "momo", "Ví MoMo", {"mở ứng dụng để xác nhận"}},
    {PaymentMethod::zaloPay, "zaloPay", "ZaloPay", {"mở ứng dụng để xác nhận"}},
    {PaymentMethod::bankQr, "bankQr", "Chuyển khoản QR", {"mọi ngân hàng VN"}},
};
inline constexpr EnumRow<ListingMode, OptionDetail> kListingModeRows[] = {
    {ListingMode::free, "free", "Chia sẻ miễn phí", {"Ai cũng tải được. Có thể nhận ủng hộ và cho phép remix."}},
    {ListingMode::paid, "paid", "Bán", {"Đặt giá theo giấy phép. Tiền về ví tác giả, rút về ngân hàng."}},
};
inline constexpr EnumRow<FreeLicense, OptionDetail> kFreeLicenseRows[] = {
    {FreeLicense::cc0, "cc0", "CC0 — tự do",
     {"Người khác dùng cho mọi mục đích, kể cả bán game, không cần ghi tên."}},
    {FreeLicense::by, "by", "CC BY — ghi tên", {"Dùng cho mọi mục đích, chỉ cần ghi tên bạn trong credits."}},
    {FreeLicense::nc, "nc", "CC BY-NC — không bán", {"Chỉ dùng cho game không bán. Muốn bán phải liên hệ bạn."}},
};
inline constexpr EnumRow<ListingOption, OptionDetail> kListingOptionRows[] = {
    {ListingOption::sheet, "sheet", "Sprite sheet PNG", {"mọi tỉ lệ ×1 – ×8"}},
    {ListingOption::source, "source", "Tệp gốc .qvl", {"đủ lớp và timeline"}},
    {ListingOption::json, "json", "Metadata engine", {"Godot · Unity · Phaser"}},
    {ListingOption::gif, "gif", "GIF xem trước", {"tự tạo từ hoạt ảnh"}},
    {ListingOption::remix, "remix", "Cho phép remix", {"người khác sửa và đăng lại"}},
    {ListingOption::tip, "tip", "Nhận ủng hộ", {"người tải trả tuỳ ý"}},
};
inline constexpr EnumRow<ListingStatus> kListingStatusRows[] = {
    {ListingStatus::live, "live", "đang bán"},
    {ListingStatus::free, "free", "miễn phí"},
    {ListingStatus::review, "review", "chờ duyệt"},
    {ListingStatus::draft, "draft", "nháp"},
};
// The days also set the number of chart bars for the week and the month, 7 and 30, so changing
// them changes the studio chart. The quarter's chart has its own count.
inline constexpr EnumRow<StudioRange, RangeDays> kStudioRangeRows[] = {
    {StudioRange::week, "week", "7 ngày", {7}},
    {StudioRange::month, "month", "30 ngày", {30}},
    {StudioRange::quarter, "quarter", "90 ngày", {90}},
};

// The tables must stay constexpr, since the static_assert below and the template arguments of the
// classes use them at compile time.
inline constexpr EnumTable kCommunityKindTable{"CommunityKind", kCommunityKindRows};
inline constexpr EnumTable kCommunityTabTable{"CommunityTab", kCommunityTabRows};
inline constexpr EnumTable kPaymentMethodTable{"PaymentMethod", kPaymentMethodRows};
inline constexpr EnumTable kListingModeTable{"ListingMode", kListingModeRows};
inline constexpr EnumTable kFreeLicenseTable{"FreeLicense", kFreeLicenseRows};
inline constexpr EnumTable kListingOptionTable{"ListingOption", kListingOptionRows};
inline constexpr EnumTable kListingStatusTable{"ListingStatus", kListingStatusRows};
inline constexpr EnumTable kStudioRangeTable{"StudioRange", kStudioRangeRows};
// A table whose inOrder() is false stops the build, so an enumeration and its rows have to be
// reordered together. A new table must be added to this condition by hand to be checked.
static_assert(kCommunityKindTable.inOrder() && kCommunityTabTable.inOrder() && kPaymentMethodTable.inOrder() &&
              kListingModeTable.inOrder() && kFreeLicenseTable.inOrder() && kListingOptionTable.inOrder() &&
              kListingStatusTable.inOrder() && kStudioRangeTable.inOrder());

// Taken from the tables, so there is no second list of enumerators to keep in step.
inline constexpr auto kCommunityKinds = kCommunityKindTable.values();
inline constexpr auto kCommunityTabs = kCommunityTabTable.values();
inline constexpr auto kPaymentMethods = kPaymentMethodTable.values();
inline constexpr auto kListingModes = kListingModeTable.values();
inline constexpr auto kFreeLicenses = kFreeLicenseTable.values();
inline constexpr auto kListingOptions = kListingOptionTable.values();
inline constexpr auto kListingStatuses = kListingStatusTable.values();
inline constexpr auto kStudioRanges = kStudioRangeTable.values();

// The table is the template argument, which ties the class to one enumeration. Only what the extra
// column offers is added here.
class CommunityKinds : public EnumVocabulary<kCommunityKindTable> {
 public:
  static QString tag(CommunityKind kind) { return qvString(kCommunityKindTable.extra(kind).tag); }
};
// Has no extra column, so the base class is all it needs.
class CommunityTabs : public EnumVocabulary<kCommunityTabTable> {};
class PaymentMethods : public EnumVocabulary<kPaymentMethodTable> {
 public:
  static QString detail(PaymentMethod method) { return qvString(kPaymentMethodTable.extra(method).detail); }
};
class ListingModes : public EnumVocabulary<kListingModeTable> {
 public:
  static QString detail(ListingMode mode) { return qvString(kListingModeTable.extra(mode).detail); }
};
class FreeLicenses : public EnumVocabulary<kFreeLicenseTable> {
 public:
  static QString detail(FreeLicense license) { return qvString(kFreeLicenseTable.extra(license).detail); }
};
class ListingOptions : public EnumVocabulary<kListingOptionTable> {
 public:
  static QString detail(ListingOption option) { return qvString(kListingOptionTable.extra(option).detail); }
};
class ListingStatuses : public EnumVocabulary<kListingStatusTable> {};
class StudioRanges : public EnumVocabulary<kStudioRangeTable> {
 public:
  // Gives the length of the period, such as 90 for the quarter, not the number of bars in its
  // chart.
  static int days(StudioRange range) { return kStudioRangeTable.extra(range).days; }
};

}  // namespace quorvel
