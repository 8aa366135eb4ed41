#pragma once
// The stages reported while a project opens, in order, with the label the loading card shows.

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class OpenStage { read, decode, layers, preview };

inline constexpr EnumRow<OpenStage> kOpenStageRows[] = {
    {OpenStage::read, "read", "Đọc tệp…"},
    {OpenStage::decode, "decode", "Giải nén khung hình…"},
    {OpenStage::layers, "layers", "Dựng lớp & bảng màu…"},
    {OpenStage::preview, "preview", "Tạo ảnh xem trước…"},
};
inline constexpr EnumTable kOpenStageTable{"OpenStage", kOpenStageRows};
static_assert(kOpenStageTable.inOrder());

class OpenStages : public EnumVocabulary<kOpenStageTable> {};

}  // namespace quorvel
