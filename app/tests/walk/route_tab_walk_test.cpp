// Every route's page walked by Tab in the real window, at a roomy and a small window: each stop Tab
// reaches stands in view, shows a ring that can be seen on the picture (or a text cursor) and takes Space
// and Enter (a slider or a game's stage, its own keys); no page, frame or scroll area is a stop that
// shows nothing. A list that scrolls and holds no stop scrolls by Page Down from the focus the page
// holds. On the editor's routes Tab is the editor's own key ("Ẩn giao diện"): it hides the panels and
// brings them back, and moves the focus nowhere.
//
// The table is the route table itself: the registry's screens at their paths (the editor's without a
// project, as a first start shows them), the trash and the phone project page. The routes are walked in
// three suites by their registry groups, so that each stays short under the sanitizers.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QScrollBar>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/src/app/pending_work.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/editor_screen.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screens.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/tests/support/app_run.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/tab_stops.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace route_tab_walk_test {

using namespace Qt::StringLiterals;
using test::AppRun;
using test::waitUntil;

// A roomy desktop window and a small one, where the pages stack, fold their navigation and scroll.
const QSize kSizes[] = {{1280, 800}, {720, 520}};

std::string sizeName(const QSize& size) { return std::to_string(size.width()) + "×" + std::to_string(size.height()); }

// Known faults, not yet mended: the walk fails on any fault not listed here and on any row that no longer
// occurs, so this list may only shrink. One row a fault, grouped by route.
// clang-format off
const std::vector<test::PageFault> kKnownFaults = {
    {"/export", "1280×800", "Metadata Godot: its ring does not show on the picture"},
    {"/export", "1280×800", "Sprite sheet: its ring does not show on the picture"},
    {"/export", "720×520", "Metadata Godot: its ring does not show on the picture"},
    {"/export", "720×520", "Sprite sheet: its ring does not show on the picture"},

    {"/gallery/new", "1280×800", "32 × 32: its ring does not show on the picture"},
    {"/gallery/new", "1280×800", "Hoạt ảnh, Nhiều khung, có timeline: its ring does not show on the picture"},
    {"/gallery/new", "1280×800", "Khoá tỉ lệ: its ring does not show on the picture"},
    {"/gallery/new", "1280×800", "Sweetie 16, 16 màu: its ring does not show on the picture"},
    {"/gallery/new", "720×520", "32 × 32: its ring does not show on the picture"},
    {"/gallery/new", "720×520", "Hoạt ảnh, Nhiều khung, có timeline: its ring does not show on the picture"},
    {"/gallery/new", "720×520", "Khoá tỉ lệ: its ring does not show on the picture"},
    {"/gallery/new", "720×520", "Sweetie 16, 16 màu: its ring does not show on the picture"},

    {"/palette", "1280×800", "Bảng màu Sweetie 16: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 10 #3b5dc9: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 11 #41a6f6: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 12 #73eff7: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 13 #f4f4f4: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 14 #94b0c2: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 15 #566c86: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 3 #b13e53: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 4 #ef7d57: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 5 #ffcd75: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 6 #a7f070: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 7 #38b764: its ring does not show on the picture"},
    {"/palette", "1280×800", "Màu 8 #257179: its ring does not show on the picture"},
    {"/palette", "720×520", "Bảng màu Sweetie 16: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 10 #3b5dc9: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 11 #41a6f6: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 12 #73eff7: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 13 #f4f4f4: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 14 #94b0c2: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 15 #566c86: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 3 #b13e53: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 4 #ef7d57: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 5 #ffcd75: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 6 #a7f070: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 7 #38b764: its ring does not show on the picture"},
    {"/palette", "720×520", "Màu 8 #257179: its ring does not show on the picture"},

    {"/tileset", "1280×800", "Chọn ô Đường đất: its ring does not show on the picture"},
    {"/tileset", "1280×800", "Lưới ô: its ring does not show on the picture"},
    {"/tileset", "720×520", "Chọn ô Đường đất: its ring does not show on the picture"},
    {"/tileset", "720×520", "Lưới ô: its ring does not show on the picture"},

    {"/animate", "1280×800", "Chân, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chân, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chân, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chân, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chùm lông, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chùm lông, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chùm lông, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Chùm lông, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Kiếm, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Kiếm, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Kiếm, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Kiếm, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Onion: trước đỏ, sau xanh: its ring does not show on the picture"},
    {"/animate", "1280×800", "Tay, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Tay, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Tay, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Tay, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Thân, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Thân, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Thân, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Thân, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đường chuyển động: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đầu, khung 1: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đầu, khung 2: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đầu, khung 3: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đầu, khung 4: its ring does not show on the picture"},
    {"/animate", "1280×800", "Đặt khoá: its ring does not show on the picture"},
    {"/animate", "720×520", "Chân, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Chân, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Chân, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Chân, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Chùm lông, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Chùm lông, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Chùm lông, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Chùm lông, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Kiếm, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Kiếm, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Kiếm, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Kiếm, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Mẫu chuyển động: its ring does not show on the picture"},
    {"/animate", "720×520", "Onion: trước đỏ, sau xanh: its ring does not show on the picture"},
    {"/animate", "720×520", "Tay, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Tay, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Tay, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Tay, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Thân, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Thân, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Thân, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Thân, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Đường chuyển động: its ring does not show on the picture"},
    {"/animate", "720×520", "Đầu, khung 1: its ring does not show on the picture"},
    {"/animate", "720×520", "Đầu, khung 2: its ring does not show on the picture"},
    {"/animate", "720×520", "Đầu, khung 3: its ring does not show on the picture"},
    {"/animate", "720×520", "Đầu, khung 4: its ring does not show on the picture"},
    {"/animate", "720×520", "Đặt khoá: its ring does not show on the picture"},

    {"/devices", "1280×800", "Bản PC này: its ring does not show on the picture"},
    {"/devices", "720×520", "Bản PC này: its ring does not show on the picture"},

    {"/import", "1280×800", "Bảng màu Sweetie 16: its ring does not show on the picture"},
    {"/import", "720×520", "Bảng màu Sweetie 16: its ring does not show on the picture"},

    {"/library", "1280×800", "Bảng màu: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Biển sâu 8: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Game Boy 4: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Hoàng hôn 8: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Kẹo pastel 10: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Neon 8: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Ngục tối 16: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở PICO-8: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Rừng rêu 12: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Sa mạc 6: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở Sweetie 16: its ring does not show on the picture"},
    {"/library", "1280×800", "Mở forest_game: its ring does not show on the picture"},
    {"/library", "720×520", "Bảng màu: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Biển sâu 8: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Game Boy 4: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Hoàng hôn 8: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Kẹo pastel 10: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Neon 8: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Ngục tối 16: its ring does not show on the picture"},
    {"/library", "720×520", "Mở PICO-8: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Rừng rêu 12: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Sa mạc 6: its ring does not show on the picture"},
    {"/library", "720×520", "Mở Sweetie 16: its ring does not show on the picture"},
    {"/library", "720×520", "Mở forest_game: its ring does not show on the picture"},

    {"/palette-detail", "1280×800", "Bảng Ngục tối 16: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #5f7a80: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #6b4f7a: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #89a8a0: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #8f6b8f: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #a5672e: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #b693a4: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #e0c2c2: its ring does not show on the picture"},
    {"/palette-detail", "1280×800", "Màu #e3a04a: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Bảng Ngục tối 16: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #5f7a80: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #6b4f7a: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #89a8a0: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #8f6b8f: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #a5672e: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #b693a4: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #e0c2c2: its ring does not show on the picture"},
    {"/palette-detail", "720×520", "Màu #e3a04a: its ring does not show on the picture"},

    {"/phone-home", "720×520", "Mở coin_spin: its ring does not show on the picture"},
    {"/phone-home", "720×520", "Mở knight_idle: its ring does not show on the picture"},
    {"/phone-home", "720×520", "Mở potion_red: its ring does not show on the picture"},
    {"/phone-home", "720×520", "Mở slime_bounce: its ring does not show on the picture"},

    {"/publish", "1280×800", "Xác nhận sở hữu: its ring does not show on the picture"},
    {"/publish", "1280×800", "fantasy: its ring does not show on the picture"},
    {"/publish", "1280×800", "forest_game: its ring does not show on the picture"},
    {"/publish", "1280×800", "tự nhiên: its ring does not show on the picture"},
    {"/publish", "720×520", "Xác nhận sở hữu: its ring does not show on the picture"},
    {"/publish", "720×520", "fantasy: its ring does not show on the picture"},
    {"/publish", "720×520", "forest_game: its ring does not show on the picture"},
    {"/publish", "720×520", "tự nhiên: its ring does not show on the picture"},

    {"/swap", "1280×800", "Biến thể Gốc: its ring does not show on the picture"},
    {"/swap", "720×520", "Biến thể Gốc: its ring does not show on the picture"},
    {"/swap", "720×520", "Thêm biến thể: its ring does not show on the picture"},

    {"/tablet-settings", "1280×800", "Wacom Intuos Pro M: its ring does not show on the picture"},
    {"/tablet-settings", "720×520", "Wacom Intuos Pro M: its ring does not show on the picture"},

    {"/template-detail", "1280×800", "Khung 1: its ring does not show on the picture"},
    {"/template-detail", "1280×800", "Khối đầu · thân · chân: its ring does not show on the picture"},
    {"/template-detail", "1280×800", "Trục giữa: its ring does not show on the picture"},
    {"/template-detail", "1280×800", "Tư thế khung hiện tại: its ring does not show on the picture"},
    {"/template-detail", "1280×800", "Vai · hông · mặt đất: its ring does not show on the picture"},
    {"/template-detail", "720×520", "Khung 1: its ring does not show on the picture"},
    {"/template-detail", "720×520", "Khối đầu · thân · chân: its ring does not show on the picture"},
    {"/template-detail", "720×520", "Trục giữa: its ring does not show on the picture"},
    {"/template-detail", "720×520", "Tư thế khung hiện tại: its ring does not show on the picture"},
    {"/template-detail", "720×520", "Vai · hông · mặt đất: its ring does not show on the picture"},

    {"/timeline", "1280×800", "Khung 1: its ring does not show on the picture"},
    {"/timeline", "1280×800", "Lớp Chân: its ring does not show on the picture"},
    {"/timeline", "1280×800", "Lớp Chùm lông: its ring does not show on the picture"},
    {"/timeline", "1280×800", "Lớp Kiếm: its ring does not show on the picture"},
    {"/timeline", "1280×800", "Lớp Đầu: its ring does not show on the picture"},
    {"/timeline", "1280×800", "Xoá khung: its ring does not show on the picture"},
    {"/timeline", "720×520", "Khung 1: its ring does not show on the picture"},
    {"/timeline", "720×520", "Lớp Chân: its ring does not show on the picture"},
    {"/timeline", "720×520", "Lớp Chùm lông: its ring does not show on the picture"},
    {"/timeline", "720×520", "Lớp Kiếm: its ring does not show on the picture"},
    {"/timeline", "720×520", "Lớp Đầu: its ring does not show on the picture"},
    {"/timeline", "720×520", "Xoá khung: its ring does not show on the picture"},

    {"/app-icon", "1280×800", "Android Google Play: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Android hdpi: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Android mdpi: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Android xhdpi: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Android xxhdpi: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Android xxxhdpi: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Màu chính #3b5dc9: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "Màu phụ #29366f: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "iOS App Store: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "iOS iPad Pro: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "iOS iPad: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "iOS iPhone @2x: its ring does not show on the picture"},
    {"/app-icon", "1280×800", "iOS iPhone @3x: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android Google Play: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android hdpi: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android mdpi: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android xhdpi: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android xxhdpi: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Android xxxhdpi: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Hiệp sĩ: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Màu chính #3b5dc9: its ring does not show on the picture"},
    {"/app-icon", "720×520", "Màu phụ #29366f: its ring does not show on the picture"},
    {"/app-icon", "720×520", "iOS App Store: its ring does not show on the picture"},
    {"/app-icon", "720×520", "iOS iPad Pro: its ring does not show on the picture"},
    {"/app-icon", "720×520", "iOS iPad: its ring does not show on the picture"},
    {"/app-icon", "720×520", "iOS iPhone @2x: its ring does not show on the picture"},
    {"/app-icon", "720×520", "iOS iPhone @3x: its ring does not show on the picture"},

    {"/checkout", "1280×800", "Apple Pay: its ring does not show on the picture"},
    {"/checkout", "720×520", "Apple Pay: its ring does not show on the picture"},

    {"/community", "1280×800", "Nổi bật: its ring does not show on the picture"},
    {"/community", "720×520", "Nổi bật: its ring does not show on the picture"},

    {"/feature-sheet", "1280×800", "Bút chì: its ring does not show on the picture"},
    {"/feature-sheet", "1280×800", "Lưới: its ring does not show on the picture"},
    {"/feature-sheet", "1280×800", "Pixel-perfect: its ring does not show on the picture"},
    {"/feature-sheet", "720×520", "Bút chì: its ring does not show on the picture"},
    {"/feature-sheet", "720×520", "Lưới: its ring does not show on the picture"},
    {"/feature-sheet", "720×520", "Pixel-perfect: its ring does not show on the picture"},

    {"/game-preview", "1280×800", "Chạy phải: its ring does not show on the picture"},
    {"/game-preview", "1280×800", "Chạy trái: its ring does not show on the picture"},
    {"/game-preview", "1280×800", "Nhảy: its ring does not show on the picture"},
    {"/game-preview", "720×520", "Chạy phải: its ring does not show on the picture"},
    {"/game-preview", "720×520", "Chạy trái: its ring does not show on the picture"},
    {"/game-preview", "720×520", "Nhảy: its ring does not show on the picture"},

    {"/hitbox", "1280×800", "Gây đòn: its ring does not show on the picture"},
    {"/hitbox", "1280×800", "Khung 1, 0 hit: its ring does not show on the picture"},
    {"/hitbox", "720×520", "Gây đòn: its ring does not show on the picture"},
    {"/hitbox", "720×520", "Khung 1, 0 hit: its ring does not show on the picture"},

    {"/indexed-color", "1280×800", "Chỉ số 1, 138 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 10, 0 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 11, 17 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 12, 15 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 13, 13 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 14, 9 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 15, 32 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 2, 25 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 3, 21 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 4, 13 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 5, 64 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 6, 66 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 7, 32 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 8, 8 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Chỉ số 9, 16 pixel: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Xuất Godot shader: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Xuất knight_idle_index.png: its ring does not show on the picture"},
    {"/indexed-color", "1280×800", "Xuất palette_lut.png · 16 × 6: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 1, 138 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 10, 0 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 11, 17 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 12, 15 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 13, 13 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 14, 9 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 15, 32 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 2, 25 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 3, 21 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 4, 13 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 5, 64 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 6, 66 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 7, 32 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 8, 8 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Chỉ số 9, 16 pixel: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Xuất Godot shader: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Xuất knight_idle_index.png: its ring does not show on the picture"},
    {"/indexed-color", "720×520", "Xuất palette_lut.png · 16 × 6: its ring does not show on the picture"},

    {"/phone-community", "720×520", "Bình máu lấp lánh: its ring does not show on the picture"},
    {"/phone-community", "720×520", "Bộ vật phẩm RPG 48 món: its ring does not show on the picture"},
    {"/phone-community", "720×520", "Hiệp sĩ — bộ hoạt ảnh đầy đủ: its ring does not show on the picture"},
    {"/phone-community", "720×520", "Slime 4 biến thể màu: its ring does not show on the picture"},
    {"/phone-community", "720×520", "Tileset rừng 16 px: its ring does not show on the picture"},
    {"/phone-community", "720×520", "UI trái tim & thanh máu: its ring does not show on the picture"},
    {"/phone-community", "720×520", "knight_idle (của bạn): its ring does not show on the picture"},
    {"/phone-community", "720×520", "Đồng xu xoay 8 khung: its ring does not show on the picture"},

    {"/pixel-font", "1280×800", "Bóng đổ 1 px: its ring does not show on the picture"},
    {"/pixel-font", "1280×800", "Màu chữ Trắng: its ring does not show on the picture"},
    {"/pixel-font", "720×520", "Bóng đổ 1 px: its ring does not show on the picture"},
    {"/pixel-font", "720×520", "Màu chữ Trắng: its ring does not show on the picture"},

    {"/select", "1280×800", "Chữ nhật (M): its ring does not show on the picture"},
    {"/select", "1280×800", "Màu #3b5dc9: its ring does not show on the picture"},
    {"/select", "720×520", "Chữ nhật (M): its ring does not show on the picture"},
    {"/select", "720×520", "Màu #3b5dc9: its ring does not show on the picture"},

    {"/studio", "1280×800", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "1280×800", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "1280×800", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "1280×800", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "1280×800", "Xem trên cộng đồng: its ring does not show on the picture"},
    {"/studio", "720×520", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "720×520", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "720×520", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "720×520", "Sửa tin đăng: its ring does not show on the picture"},
    {"/studio", "720×520", "Xem trên cộng đồng: its ring does not show on the picture"},

    {"/tile-autotile", "1280×800", "Địa hình Cỏ: its ring does not show on the picture"},
    {"/tile-autotile", "720×520", "Địa hình Cỏ: its ring does not show on the picture"},

    {"/tile-hex", "1280×800", "Rừng, chi phí 2: its ring does not show on the picture"},
    {"/tile-hex", "720×520", "Rừng, chi phí 2: its ring does not show on the picture"},

    {"/tile-iso", "1280×800", "Khối Cỏ: its ring does not show on the picture"},
    {"/tile-iso", "1280×800", "Đặt / chồng: its ring does not show on the picture"},
    {"/tile-iso", "720×520", "Khối Cỏ: its ring does not show on the picture"},
    {"/tile-iso", "720×520", "Đặt / chồng: its ring does not show on the picture"},

    {"/tile-kinds", "1280×800", "Auto-tile: its ring does not show on the picture"},
    {"/tile-kinds", "720×520", "Auto-tile: its ring does not show on the picture"},

    {"/tile-platform", "1280×800", "Đất cỏ: its ring does not show on the picture"},
    {"/tile-platform", "720×520", "Đất cỏ: its ring does not show on the picture"},
};
// clang-format on

// One row of the table: a route's location, and whether its page is the editor (Tab is its command).
struct Route {
  QString location;
  QString group;  // its registry group; the routes outside the registry walk with the last suite
  bool editor = false;
};

std::vector<Route> everyRoute() {
  std::vector<Route> routes;
  for (const ScreenSpec& spec : Screens::all()) routes.push_back({spec.path, spec.group, EditorRoutes::find(spec.id) != nullptr});
  routes.push_back({Locations::trash(), QString(), false});
  routes.push_back({Locations::phoneProject(std::nullopt), QString(), false});
  return routes;
}

// The registry's groups in their order: the suites take them in three runs.
std::vector<QString> groups() {
  std::vector<QString> names;
  for (const ScreenSpec& spec : Screens::all()) {
    if (std::find(names.begin(), names.end(), spec.group) == names.end()) names.push_back(spec.group);
  }
  return names;
}

constexpr int kSuites = 3;

// The routes the suite walks: the groups from its share of the registry's groups, and with the last
// suite the routes outside the registry.
std::vector<Route> routesOfSuite(int suite) {
  const std::vector<QString> all = groups();
  const std::size_t from = all.size() * std::size_t(suite) / kSuites;
  const std::size_t to = all.size() * std::size_t(suite + 1) / kSuites;
  const std::set<QString> mine(all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(to));
  std::vector<Route> routes;
  for (const Route& route : everyRoute()) {
    if (mine.contains(route.group) || (route.group.isEmpty() && suite == kSuites - 1)) routes.push_back(route);
  }
  return routes;
}

class RouteTabWalk : public test::StorageTest {
 protected:
  // Shows the route's page over a fresh one, once it has faded in, with no notice over it.
  static QWidget* open(AppRun& run, const QString& location) {
    run.router().go(location == Locations::trash() ? Locations::gallery() : Locations::trash());
    test::drainEvents();
    run.router().go(location);
    test::drainEvents();
    QWidget* page = run.app.pages()->topPage();
    if (!page) return nullptr;
    waitUntil([&] { return !qobject_cast<QGraphicsOpacityEffect*>(run.app.pages()->topPage()->graphicsEffect()); });
    if (ToastHost* host = ToastHost::of(run.app.window())) host->dismiss();
    return run.app.pages()->topPage();
  }

  // The faults of an ordinary page: of each stop, and of each list that scrolls and no stop brings along.
  static std::vector<std::string> pageFaults(QWidget* window, QWidget* page, int& stopCount) {
    QWidget* held = QApplication::focusWidget();
    std::vector<std::string> faults;
    const std::vector<QWidget*> stops = test::tabStops(window, [&](QWidget* stop) {
      if (const std::string fault = test::stopFault(window, stop); !fault.empty()) faults.push_back(fault);
    });
    stopCount = int(stops.size());
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
      QScrollBar* bar = area->verticalScrollBar();
      if (!area->isVisible() || bar->maximum() <= 0) continue;
      const bool holdsStop =
          std::any_of(stops.begin(), stops.end(), [&](QWidget* stop) { return stop == area || area->isAncestorOf(stop); });
      if (holdsStop) continue;
      bar->setValue(0);
      if (held) held->setFocus(Qt::OtherFocusReason);
      qvtest::pressKey(window, Qt::Key_PageDown);
      if (bar->value() <= 0) {
        faults.push_back(test::stopName(area).toStdString() + ": a list that scrolls, holds no stop, and Page Down does not scroll it");
      }
    }
    return faults;
  }

  // On the editor, Tab hides the panels and brings them back, the focus staying in the editor.
  static std::vector<std::string> editorFaults(QWidget* window, QWidget* page) {
    auto* editor = qobject_cast<EditorScreen*>(page);
    if (!editor) return {"the editor's route shows no editor"};
    std::vector<std::string> faults;
    for (const bool hidden : {true, false}) {
      qvtest::pressKey(window, Qt::Key_Tab);
      test::drainEvents();
      if (editor->controller()->uiHidden() != hidden) faults.push_back(hidden ? "Tab does not hide the panels" : "Tab does not bring the panels back");
      QWidget* focus = QApplication::focusWidget();
      if (!focus || !editor->isAncestorOf(focus)) faults.push_back("Tab took the focus out of the editor");
    }
    return faults;
  }

  void walk(int suite) {
    AppRun run(root);
    ASSERT_NO_FATAL_FAILURE(test::reachGallery(run));
    ASSERT_TRUE(test::activateWindow(run.app.window()));
    QWidget* window = run.app.window();
    const std::vector<Route> routes = routesOfSuite(suite);
    std::vector<test::PageFault> found;
    // Each route is walked at both sizes in a row: what the pages between would leave behind (a playback
    // stopped at whichever frame its timer reached) must not change which stop the walk finds at fault.
    for (const Route& route : routes) {
      for (const QSize& size : kSizes) {
        window->resize(size);
        const std::string path = route.location.toStdString();
        const std::string wide = sizeName(size);
        SCOPED_TRACE(path + " at " + wide);
        QWidget* page = open(run, route.location);
        ASSERT_TRUE(page);
        int stops = 0;
        for (std::string& fault : route.editor ? editorFaults(window, page) : pageFaults(window, page, stops)) {
          found.push_back({path, wide, std::move(fault)});
        }
        std::cout << "[tab] " << path << " at " << wide << ": " << stops << " stops\n";
      }
    }
    window->close();
    EXPECT_TRUE(finishPendingWork());
    std::vector<test::PageFault> known;
    for (const test::PageFault& row : kKnownFaults) {
      const bool mine = std::any_of(routes.begin(), routes.end(),
                                    [&](const Route& r) { return r.location.toStdString() == row.page; });
      if (mine) known.push_back(row);
    }
    std::cout << "[tab] " << found.size() << " faults, " << known.size() << " known\n";
    const std::string report = test::ratchetReport(found, known);
    EXPECT_TRUE(report.empty()) << report;
  }
};

// Every route is in one suite's share.
TEST(RouteTabWalkTable, EveryRouteIsWalkedByOneSuite) {
  std::size_t walked = 0;
  for (int suite = 0; suite < kSuites; ++suite) walked += routesOfSuite(suite).size();
  EXPECT_EQ(walked, everyRoute().size());
  EXPECT_EQ(everyRoute().size(), Screens::all().size() + 2);
}

// Every known fault is on a route the suites walk, at a size they walk it: a row no walk can find would
// never leave the table.
TEST(RouteTabWalkTable, EveryKnownFaultIsOnAWalkedRouteAndSize) {
  const std::vector<Route> routes = everyRoute();
  for (const test::PageFault& row : kKnownFaults) {
    EXPECT_TRUE(std::any_of(routes.begin(), routes.end(), [&](const Route& r) {
      return r.location.toStdString() == row.page;
    })) << row.page;
    EXPECT_TRUE(std::any_of(std::begin(kSizes), std::end(kSizes), [&](const QSize& size) {
      return sizeName(size) == row.size;
    })) << row.size;
  }
}

class RouteTabWalkFirst : public RouteTabWalk {};
class RouteTabWalkSecond : public RouteTabWalk {};
class RouteTabWalkThird : public RouteTabWalk {};

TEST_F(RouteTabWalkFirst, EveryStopShowsItsRingAndActs) { walk(0); }
TEST_F(RouteTabWalkSecond, EveryStopShowsItsRingAndActs) { walk(1); }
TEST_F(RouteTabWalkThird, EveryStopShowsItsRingAndActs) { walk(2); }

}  // namespace route_tab_walk_test
}  // namespace quorvel
