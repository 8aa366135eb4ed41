/*
 * Builds the fixed set of editor shortcuts and answers questions about it. buildGroups() makes the
 * labelled rows and buildExtraBindings() the chords without rows. editorKeyBindings() pours both
 * into one KeyBindings, rows first, and menuChordOf() walks that map in order to pick the chord
 * that names a command. The caption functions go through menuChordOf(), so their texts follow the
 * table. Order is therefore part of the data: moving a chord or a row can change which chord is
 * shown.
 */
#include "app/src/commands/shortcut_table.h"

#include <initializer_list>
#include <map>

namespace quorvel {
namespace {

using C = EditorCommand;

// Wraps one chord in a vector, the form ShortcutEntry::activators takes. Alt comes before Shift in
// the arguments, so k(Qt::Key_U, false, true) is Shift+U. The chord is off the keypad, so a keypad
// digit or operator does not match it.
std::vector<KeyChord> k(Qt::Key key, bool alt = false, bool shift = false) {
  return {KeyChord::plain(key, alt, shift)};
}

// Gives two chords, Meta first and Control second: cmd(Qt::Key_Z, true) is Meta+Shift+Z, then
// Ctrl+Shift+Z. The flag here is Shift, unlike the second argument of k(), which is Alt.
std::vector<KeyChord> cmd(Qt::Key key, bool shift = false) {
  const auto both = KeyChord::command(key, shift);
  return {both.begin(), both.end()};
}

// Concatenates chord lists for a row with more than one shortcut. Order is kept because the first
// chord that menuChordOf() accepts becomes the caption.
std::vector<KeyChord> joined(std::initializer_list<std::vector<KeyChord>> parts) {
  std::vector<KeyChord> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Makes a row that binds. The key caps are display text and the chords do the binding; nothing
// checks one against the other, so a changed shortcut has to be edited in both arguments.
ShortcutEntry e(const char* label, QStringList keys, EditorCommand command, std::vector<KeyChord> chords) {
  return {QString::fromUtf8(label), std::move(keys), command, std::move(chords)};
}

// A gesture held down on the canvas, which the canvas reads from the keyboard state itself.
ShortcutEntry shown(const char* label, QStringList keys) { return {QString::fromUtf8(label), std::move(keys), {}, {}}; }

QString s(const char* text) { return QString::fromUtf8(text); }

std::vector<ShortcutGroup> buildGroups() {
  const QString cmdCap = s("⌘");
  const QString shiftCap = s("⇧");
  const QString optCap = s("⌥");
  std::vector<ShortcutGroup> groups;
  groups.push_back({s("Công cụ vẽ"),
                    {
                        e("Bút chì", {"B"}, C::pencil, k(Qt::Key_B)),
                        e("Tẩy", {"E"}, C::eraser, k(Qt::Key_E)),
                        e("Đổ màu", {"G"}, C::fill, k(Qt::Key_G)),
                        e("Hút màu", {"I"}, C::picker, k(Qt::Key_I)),
                        e("Đường thẳng", {"L"}, C::line, k(Qt::Key_L)),
                        e("Hình chữ nhật", {"U"}, C::rect, k(Qt::Key_U)),
                        e("Hình elip", {shiftCap, "U"}, C::ellipse, k(Qt::Key_U, false, true)),
                    }});
  // Alt+1 to Alt+3 can share digits with the quick colours because chords compare all their
  // modifiers. The brush size row binds minus to sizeDown; its "=" half is bound to sizeUp in
  // buildExtraBindings().
  groups.push_back({s("Ink & nét"),
                    {
                        e("Ink thường", {optCap, "1"}, C::inkNormal, k(Qt::Key_1, true)),
                        e("Ink đổ bóng", {optCap, "2"}, C::inkShade, k(Qt::Key_2, true)),
                        e("Khoá alpha", {optCap, "3"}, C::inkAlphaLock, k(Qt::Key_3, true)),
                        shown("Đổ bóng tối hơn", {shiftCap, s("giữ")}),
                        e("Dither 50%", {"D"}, C::dither, k(Qt::Key_D)),
                        e("Pixel-perfect", {"P"}, C::pixelPerfect, k(Qt::Key_P)),
                        e("Cỡ bút − / +", {"-", "="}, C::sizeDown, k(Qt::Key_Minus)),
                    }});
  // The drop row lists two chords because KeyChord::of() marks Key_Enter as a keypad key and
  // leaves Key_Return unmarked; without either one, that Enter key would not drop. Return comes
  // first and so gives the caption.
  groups.push_back({s("Chọn vùng"),
                    {
                        e("Chọn chữ nhật", {"M"}, C::selectRect, k(Qt::Key_M)),
                        e("Đũa thần", {"W"}, C::magicWand, k(Qt::Key_W)),
                        e("Di chuyển", {"V"}, C::move, k(Qt::Key_V)),
                        e("Chọn tất cả", {cmdCap, "A"}, C::selectAll, cmd(Qt::Key_A)),
                        e("Đảo vùng chọn", {shiftCap, cmdCap, "I"}, C::invertSelection, cmd(Qt::Key_I, true)),
                        e("Đặt xuống", {s("↩")}, C::drop, {KeyChord::plain(Qt::Key_Return), KeyChord::keypadKey(Qt::Key_Enter)}),
                        e("Bỏ chọn", {"Esc"}, C::deselect, k(Qt::Key_Escape)),
                    }});
  // The four transform labels are separate literals from those in kFrameTransformRows, so renaming
  // one leaves the other as it was. The two nudge rows show four arrows yet bind Left alone; the
  // other directions are in buildExtraBindings().
  groups.push_back({s("Biến đổi"),
                    {
                        e("Lật ngang", {shiftCap, "H"}, C::flipH, k(Qt::Key_H, false, true)),
                        e("Lật dọc", {shiftCap, "V"}, C::flipV, k(Qt::Key_V, false, true)),
                        e("Xoay 90°", {shiftCap, "R"}, C::rotate90, k(Qt::Key_R, false, true)),
                        e("Thêm viền", {shiftCap, "O"}, C::outline, k(Qt::Key_O, false, true)),
                        e("Dịch 1 px", {s("←↑↓→")}, C::nudgeLeft, k(Qt::Key_Left)),
                        e("Dịch 8 px", {shiftCap, s("←↑↓→")}, C::nudgeLeft8, k(Qt::Key_Left, false, true)),
                    }});
  // Backspace precedes Delete, so menuChordOf() names Backspace for deleteSelection, though both
  // keys run it.
  groups.push_back({s("Chỉnh sửa"),
                    {
                        e("Hoàn tác", {cmdCap, "Z"}, C::undo, cmd(Qt::Key_Z)),
                        e("Làm lại", {shiftCap, cmdCap, "Z"}, C::redo, cmd(Qt::Key_Z, true)),
                        e("Sao chép", {cmdCap, "C"}, C::copy, cmd(Qt::Key_C)),
                        e("Cắt", {cmdCap, "X"}, C::cut, cmd(Qt::Key_X)),
                        e("Dán", {cmdCap, "V"}, C::paste, cmd(Qt::Key_V)),
                        e("Xoá vùng chọn", {"Del"}, C::deleteSelection,
                          {KeyChord::plain(Qt::Key_Backspace), KeyChord::plain(Qt::Key_Delete)}),
                    }});
  // Zoom in takes the "=" key with and without Shift: Ctrl with "+" on a US layout arrives as
  // Key_Plus with Shift, which KeyChord::of() turns into Ctrl+Shift+=. The unshifted pair stands
  // first, so the caption is Ctrl+=.
  groups.push_back({s("Hiển thị"),
                    {
                        e("Đối xứng X", {shiftCap, "X"}, C::symmetryX, k(Qt::Key_X, false, true)),
                        e("Đối xứng Y", {shiftCap, "Y"}, C::symmetryY, k(Qt::Key_Y, false, true)),
                        e("Bật / tắt lưới", {"'"}, C::grid, k(Qt::Key_Apostrophe)),
                        e("Lặp ô (tiled)", {shiftCap, "T"}, C::tiled, k(Qt::Key_T, false, true)),
                        e("Phóng to / nhỏ", {cmdCap, s("±")}, C::zoomIn,
                          joined({cmd(Qt::Key_Equal), cmd(Qt::Key_Equal, true)})),
                        e("Ẩn giao diện", {"Tab"}, C::hideUi, k(Qt::Key_Tab)),
                        shown("Kéo canvas", {"Space"}),
                    }});
  groups.push_back({s("Hoạt ảnh & game"),
                    {
                        e("Khung trước / sau", {",", "."}, C::prevFrame, k(Qt::Key_Comma)),
                        e("Phát / dừng", {"/"}, C::play, k(Qt::Key_Slash)),
                        e("Nhân bản khung", {cmdCap, "D"}, C::duplicateFrame, cmd(Qt::Key_D)),
                        e("Onion skin", {"O"}, C::onion, k(Qt::Key_O)),
                        e("Mở timeline", {cmdCap, "T"}, C::openTimeline, cmd(Qt::Key_T)),
                        e("Hitbox", {shiftCap, cmdCap, "H"}, C::hitbox, cmd(Qt::Key_H, true)),
                        e("Chạy thử game", {cmdCap, "R"}, C::runGame, cmd(Qt::Key_R)),
                    }});
  groups.push_back({s("Lớp & bộ phận"),
                    {
                        e("Thêm lớp", {shiftCap, cmdCap, "N"}, C::addLayer, cmd(Qt::Key_N, true)),
                        e("Nhóm lớp đã chọn", {cmdCap, "G"}, C::groupLayers, cmd(Qt::Key_G)),
                        e("Bỏ nhóm", {shiftCap, cmdCap, "G"}, C::ungroupLayers, cmd(Qt::Key_G, true)),
                        e("Gộp xuống", {cmdCap, "E"}, C::mergeDown, cmd(Qt::Key_E)),
                        e("Chọn lớp dưới / trên", {optCap, "[", "]"}, C::layerBelow, k(Qt::Key_BracketLeft, true)),
                        e("Điểm khớp (pivot)", {"K"}, C::toolPivot, k(Qt::Key_K)),
                        e("Di chuyển bộ phận (mũi tên: 1 px)", {"N"}, C::toolPartMove, k(Qt::Key_N)),
                        e("Cắt bộ phận ra lớp", {shiftCap, cmdCap, "J"}, C::extractPart, cmd(Qt::Key_J, true)),
                    }});
  // The row for 1–8 binds the 1 key; the loop in buildExtraBindings() binds 2 to 8.
  groups.push_back({s("Màu"),
                    {
                        e("Màu trước / sau", {"[", "]"}, C::prevColor, k(Qt::Key_BracketLeft)),
                        e("Đổi chính ↔ phụ", {"X"}, C::swapColors, k(Qt::Key_X)),
                        e("Chọn nhanh màu", {s("1–8")}, C::quickColor1, k(Qt::Key_1)),
                        e("Bảng màu tròn", {"C"}, C::colorWheel, k(Qt::Key_C)),
                        shown("Hút màu tạm", {optCap, s("giữ")}),
                        e("Thêm màu vào bảng", {shiftCap, "C"}, C::addColor, k(Qt::Key_C, false, true)),
                    }});
  groups.push_back({s("Ánh sáng & lớp bộ phận"),
                    {
                        e("Ink ánh sáng", {optCap, "4"}, C::inkLight, k(Qt::Key_4, true)),
                        e("Xoay hướng sáng ngược / theo kim đồng hồ", {optCap, ", / ."}, C::lightPrev,
                          k(Qt::Key_Comma, true)),
                        e("Mềm ↔ Gắt", {optCap, "H"}, C::lightHard, k(Qt::Key_H, true)),
                        e("Đổ sáng cả khung", {shiftCap, optCap, "L"}, C::lightFrame, k(Qt::Key_L, true, true)),
                        e("Thêm lớp bộ phận", {shiftCap, cmdCap, "P"}, C::addPartLayers, cmd(Qt::Key_P, true)),
                        e("Gắp vùng vào lớp", {shiftCap, "G"}, C::grabRegion, k(Qt::Key_G, false, true)),
                        e("Tất cả công cụ (bảng lệnh)", {cmdCap, "K"}, C::allTools, cmd(Qt::Key_K)),
                        e("Xưởng chuyển động", {shiftCap, cmdCap, "A"}, C::openAnimate, cmd(Qt::Key_A, true)),
                    }});
  return groups;
}

KeyBindings buildExtraBindings() {
  KeyBindings extra;
  const auto put = [&extra](const std::vector<KeyChord>& chords, EditorCommand command) {
    for (const KeyChord& chord : chords) extra.put(chord, command);
  };
  put(k(Qt::Key_Equal), C::sizeUp);
  put(k(Qt::Key_Period), C::nextFrame);
  put(k(Qt::Key_BracketRight), C::nextColor);
  put(k(Qt::Key_BracketRight, true), C::layerAbove);
  put(k(Qt::Key_Right), C::nudgeRight);
  put(k(Qt::Key_Up), C::nudgeUp);
  put(k(Qt::Key_Down), C::nudgeDown);
  put(k(Qt::Key_Right, false, true), C::nudgeRight8);
  put(k(Qt::Key_Up, false, true), C::nudgeUp8);
  put(k(Qt::Key_Down, false, true), C::nudgeDown8);
  // Starts at quickColor2 because quickColor1 has a row. The order must follow the digits, since
  // the loop pairs them by position.
  const std::array<EditorCommand, 7> quick = {C::quickColor2, C::quickColor3, C::quickColor4, C::quickColor5,
                                              C::quickColor6, C::quickColor7, C::quickColor8};
  // Qt numbers the digit keys consecutively: i = 0 gives Key_2 with quickColor2, and i = 6 gives
  // Key_8 with quickColor8.
  for (std::size_t i = 0; i < quick.size(); ++i) put(k(static_cast<Qt::Key>(Qt::Key_2 + i)), quick[i]);
  put(cmd(Qt::Key_Minus), C::zoomOut);
  put(cmd(Qt::Key_S), C::save);
  put(k(Qt::Key_Period, true), C::lightNext);
  return extra;
}

}  // namespace

const std::vector<ShortcutGroup>& shortcutGroups() {
  static const std::vector<ShortcutGroup> groups = buildGroups();
  return groups;
}

const KeyBindings& detail::extraBindings() {
  static const KeyBindings extra = buildExtraBindings();
  return extra;
}

KeyBindings editorKeyBindings() {
  KeyBindings bindings;
  for (const ShortcutGroup& group : shortcutGroups()) {
    for (const ShortcutEntry& entry : group.entries) {
      // Held gestures have no command, and dereferencing the empty optional below would be
      // undefined.
      if (!entry.command) continue;
      for (const KeyChord& chord : entry.activators) bindings.put(chord, *entry.command);
    }
  }
  // put() replaces the command of an equal chord but keeps its place, so an extra chord equal to a
  // row's would take over the key and stand at the row's position in the order.
  for (const auto& [chord, command] : detail::extraBindings().entries()) bindings.put(chord, command);
  return bindings;
}

std::optional<KeyChord> menuChordOf(EditorCommand command) {
  static const std::map<EditorCommand, KeyChord> shown = [] {
    std::map<EditorCommand, KeyChord> first;
    // Held in a local because entries() returns a reference into it; looping over
    // editorKeyBindings().entries() directly could leave that reference dangling.
    const KeyBindings bindings = editorKeyBindings();
    for (const auto& [chord, bound] : bindings.entries()) {
      // The Meta twin of a Command shortcut is the same shortcut for another key; its Control form names it.
      if (chord.meta && !chord.control) continue;
      // emplace() leaves an existing key alone, so the earliest chord wins. For undo, the Meta
      // chord is skipped above and Ctrl+Z is stored.
      first.emplace(bound, chord);
    }
    return first;
  }();
  const auto found = shown.find(command);
  if (found == shown.end()) return std::nullopt;
  return found->second;
}

QString commandCaption(EditorCommand command, KeyNotation notation) {
  const std::optional<KeyChord> chord = menuChordOf(command);
  // A command without a chord gives an empty string, which labelWithKey() tests to leave out the
  // brackets.
  return chord ? chord->caption(notation) : QString();
}

QString labelWithKey(const QString& label, EditorCommand command, KeyNotation notation) {
  const QString caption = commandCaption(command, notation);
  return caption.isEmpty() ? label : label + QStringLiteral(" (") + caption + QLatin1Char(')');
}

// Differs from commandCaption() in the mac notation, where a space parts modifiers from key: redo
// is "⇧⌘Z" as a caption and "⇧⌘ Z" as a hint.
QString commandHint(EditorCommand command, KeyNotation notation) {
  const std::optional<KeyChord> chord = menuChordOf(command);
  return chord ? chord->hint(notation) : QString();
}

}  // namespace quorvel
