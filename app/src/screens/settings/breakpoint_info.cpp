/*
 * Holds the texts of the four width classes and turns a class into its printed width range. The
 * tables are static arrays built on the first call and handed out by const reference, so callers
 * may keep references to them. The parts are tied together by position: entry i of a class's rows
 * answers label i of rowLabels(), and the page builds its cards from all() by index.
 */
#include "app/src/screens/settings/breakpoint_info.h"

namespace quorvel {

namespace {

// The window-width class limits, in logical pixels (dp).
constexpr int kMedium = 600;
// These limits feed the text of range(). Nothing here sorts a window into a class by them; the
// class of a window comes from QvAdaptiveInfo.
constexpr int kExpanded = 840;
constexpr int kLarge = 1200;

QString n(int value) { return QString::number(value); }

}  // namespace

// Each limit closes one range and opens the next, so changing a constant changes two texts: 840
// ends "600–840 dp" and starts "840–1200 dp".
QString BreakpointInfo::range() const {
  const QString dp = QStringLiteral(" dp");
  switch (layout) {
    case QvLayout::compact: return QStringLiteral("< ") + n(kMedium) + dp;
    case QvLayout::medium: return n(kMedium) + QStringLiteral("–") + n(kExpanded) + dp;
    case QvLayout::expanded: return n(kExpanded) + QStringLiteral("–") + n(kLarge) + dp;
    case QvLayout::large: return QStringLiteral("> ") + n(kLarge) + dp;
  }
  // Reached only when layout holds a value outside the four enumerators; the range is then an
  // empty text.
  return QString();
}

// The six labels must keep the order of the rows in all(), as the cards pair them by index: label
// 0 stands before rows[0], and so on.
const std::array<QString, 6>& BreakpointInfo::rowLabels() {
  static const std::array<QString, 6> labels{QStringLiteral("Điều hướng"), QStringLiteral("Công cụ"),
                                             QStringLiteral("Bảng màu"),   QStringLiteral("Lớp, timeline"),
                                             QStringLiteral("Chạm"),       QStringLiteral("Bút")};
  return labels;
}

// Narrowest class first. BreakpointsScreen pairs card i with entry i twice, when it builds the
// cards and when it marks the current one, so the order may change but must be the same for both
// reads.
const std::array<BreakpointInfo, 4>& BreakpointInfo::all() {
  static const std::array<BreakpointInfo, 4> classes{{
      {QvLayout::compact,
       QStringLiteral("Gọn"),
       QStringLiteral("Điện thoại dọc · màn ngoài Fold"),
       {QStringLiteral("Thanh dưới 4 mục"), QStringLiteral("Dock dưới, trong tầm ngón cái"),
        QStringLiteral("Dải cuộn ngang 44 pt"), QStringLiteral("Sheet kéo lên"),
        QStringLiteral("Con trỏ lệch để không che ô"), QStringLiteral("Không cần — tối ưu ngón tay")}},
      {QvLayout::medium,
       QStringLiteral("Vừa"),
       QStringLiteral("Fold mở phẳng · iPad mini · tablet dọc"),
       {QStringLiteral("Rail trái 56 dp"), QStringLiteral("Rail trái, đổi bên theo tay"),
        QStringLiteral("Panel phải thu gọn thành cột"), QStringLiteral("Panel trượt từ phải / dải dưới"),
        QStringLiteral("Không đặt nút trên bản lề"), QStringLiteral("Apple Pencil, S Pen")}},
      {QvLayout::expanded,
       QStringLiteral("Rộng"),
       QStringLiteral("iPad 11\" · tablet Android ngang"),
       {QStringLiteral("Rail + thanh trên"), QStringLiteral("Rail trái 52 pt"), QStringLiteral("Panel phải, lưới 4 × 4"),
        QStringLiteral("Panel cố định, timeline dưới"), QStringLiteral("Nút 44–52 pt"),
        QStringLiteral("Pencil, S Pen, hover")}},
      {QvLayout::large,
       QStringLiteral("Lớn"),
       QStringLiteral("iPad Pro 13\" · desktop · Wacom"),
       {QStringLiteral("Sidebar / thanh menu"), QStringLiteral("Rail + phím tắt"),
        QStringLiteral("Lưới 8 × 2, kéo thả màu"), QStringLiteral("Panel gắn cố định, tách cửa sổ"),
        QStringLiteral("Chuột 32 px, chạm 44 pt"), QStringLiteral("Pencil, Wacom, áp lực & nghiêng")}},
  }};
  return classes;
}

// Pairs of title and text, shown in this order. The array's size is also the number of note cards
// the screen holds, so a fifth note needs both changed.
const std::array<std::pair<QString, QString>, 4>& BreakpointInfo::notes() {
  static const std::array<std::pair<QString, QString>, 4> notes{{
      {QStringLiteral("Fold mở phẳng"),
       QStringLiteral("Hai cột: canvas bên trái, panel bên phải. Đường chia luôn trùng bản lề, không đặt canvas đè "
                      "lên nếp gập.")},
      {QStringLiteral("Fold gập 90° (tabletop)"),
       QStringLiteral("Nửa trên xem trước và phát hoạt ảnh, nửa dưới là công cụ và bảng màu với nút 48 dp.")},
      {QStringLiteral("Màn hình ngoài"),
       QStringLiteral("Xem nhanh, phát hoạt ảnh, đổi màu. Mở máy là tiếp tục đúng chỗ đang vẽ.")},
      {QStringLiteral("Nguyên tắc chung"),
       QStringLiteral("Zoom theo bội số nguyên, tôn trọng vùng an toàn và tai thỏ, cho phép đổi bên tay trái hoặc "
                      "tay phải.")},
  }};
  return notes;
}

}  // namespace quorvel
