#pragma once
// Where the open document stands with respect to storage, with the text the editor shows for it.

#include <array>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

// demo: no saver, nothing is ever stored; saved: storage holds the current document; dirty: changed
// since the last save; saving: a save is running; error: the last save failed (the notice says why).
enum class SaveStatus { demo, saved, dirty, saving, error };

inline constexpr EnumRow<SaveStatus> kSaveStatusRows[] = {
    {SaveStatus::demo, "demo", "Bản minh hoạ — chưa lưu"},
    {SaveStatus::saved, "saved", "Đã lưu trên máy"},
    {SaveStatus::dirty, "dirty", "Có thay đổi chưa lưu"},
    {SaveStatus::saving, "saving", "Đang lưu…"},
    {SaveStatus::error, "error", "Lưu thất bại"},
};
inline constexpr EnumTable kSaveStatusTable{"SaveStatus", kSaveStatusRows};
static_assert(kSaveStatusTable.inOrder());
inline constexpr std::array<SaveStatus, 5> kSaveStatuses = kSaveStatusTable.values();

class SaveStatuses : public EnumVocabulary<kSaveStatusTable> {};

}  // namespace quorvel
