/*
 * Maps a location to its pages by comparing the parsed path with the special routes first and the
 * registry after them. The result holds at least one page, because an unmatched path ends in a
 * not-found placeholder. Page keys come from paths and leave the query out, which lets a page
 * outlive a change of arguments.
 */
#include "app/src/routing/route_table.h"

#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The empty screenId marks a page without a screen, so its spec is what gets shown.
RoutePage placeholderPage(const ScreenSpec& spec, const RouteState& state) {
  return {state.path, QString(), spec, false, state};
}

RoutePage screenPage(const ScreenSpec& spec, const RouteState& state) {
  return {spec.path, spec.id, spec, false, state};
}

}  // namespace

const ScreenSpec& RouteTable::trashSpec() {
  static const ScreenSpec spec{u"Trash"_s, kTrashPath, u"Đã xoá"_s, u"Thư viện"_s, 1366, 1024,
                               u"Dự án đã xoá được giữ 30 ngày trước khi xoá hẳn."_s, {ScreenIds::kGallery}, false};
  return spec;
}

ScreenSpec RouteTable::notFoundSpec(const RouteState& state) {
  // The message quotes the full location, query included, while the spec's path holds only the
  // normalized path.
  return {u"NotFound"_s, state.path, u"Không tìm thấy màn"_s, u"Lỗi"_s, 0, 0,
          u"Đường dẫn "_s + state.location + u" không có trong ứng dụng."_s, {ScreenIds::kGallery}, false};
}

std::vector<RoutePage> RouteTable::resolve(const QString& location) {
  const RouteState state = RouteState::parse(location);
  const ScreenSpec& newCanvas = Screens::of(ScreenIds::kNewCanvas);
  // Tested before the registry scan, which could only return a single page without the overlay
  // flag. The gallery gets the same key as on its own path, so a gallery already shown is kept
  // beneath.
  if (state.path == newCanvas.path) {
    // The new-canvas page opens over the gallery, which stays beneath it.
    return {screenPage(Screens::of(ScreenIds::kGallery), state), {newCanvas.path, newCanvas.id, newCanvas, true, state}};
  }
  if (state.path == kPhoneProjectPath) {
    // Outside the registry: until its screen exists the page says the location has no screen.
    return {{kPhoneProjectPath, ScreenIds::kPhoneProject, notFoundSpec(state), false, state}};
  }
  if (state.path == kTrashPath) return {placeholderPage(trashSpec(), state)};
  for (const ScreenSpec& spec : Screens::all()) {
    // The match is exact and case-sensitive, and the first entry wins.
    if (spec.path == state.path) return {screenPage(spec, state)};
  }
  return {placeholderPage(notFoundSpec(state), state)};
}

}  // namespace quorvel
