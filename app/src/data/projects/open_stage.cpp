#include "app/src/data/projects/open_stage.h"

namespace quorvel {

QString OpenStages::name(OpenStage stage) {
  switch (stage) {
    case OpenStage::decode: return QStringLiteral("decode");
    case OpenStage::layers: return QStringLiteral("layers");
    case OpenStage::preview: return QStringLiteral("preview");
    case OpenStage::read: break;
  }
  return QStringLiteral("read");
}

QString OpenStages::label(OpenStage stage) {
  switch (stage) {
    case OpenStage::decode: return QStringLiteral("Giải nén khung hình…");
    case OpenStage::layers: return QStringLiteral("Dựng lớp & bảng màu…");
    case OpenStage::preview: return QStringLiteral("Tạo ảnh xem trước…");
    case OpenStage::read: break;
  }
  return QStringLiteral("Đọc tệp…");
}

QString OpenStages::text(OpenStage stage) { return QStringLiteral("OpenStage.") + name(stage); }

}  // namespace quorvel
