/*
 * Turns the state of an open into the texts the cards show. A running open is formatted by
 * OpenLoading's methods, and an error is sorted by its type into an OpenFailed, with a general
 * card for everything unrecognised.
 */
#include "app/src/screens/editor_loading/open_state.h"

#include <algorithm>
#include <cmath>

#include "app/src/async/exception_boundary.h"
#include "app/src/data/projects/project_errors.h"

namespace quorvel {

using namespace Qt::StringLiterals;

QString OpenLoading::frameInfo() const {
  if (!frames) return u"khung — / —"_s;
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. Frame
  // 30 of 24 shows as 24.
  const int shown = std::clamp(frame.value_or(1), 1, std::max(1, *frames));
  return u"khung "_s + QString::number(shown) + u" / "_s + QString::number(*frames);
}

int OpenLoading::percent() const {
  // Tested before clamping, so infinity also gives 0 rather than 100.
  if (!std::isfinite(progress)) return 0;
  return static_cast<int>(std::lround(std::clamp(progress, 0.0, 1.0) * 100));
}

QString OpenLoading::stageLabel() const { return OpenStages::label(stage); }

OpenLoading OpenStates::demoLoading() { return {OpenStage::decode, 0.47, 11, 24}; }

OpenFailed OpenStates::demoFailure() {
  return {u"Không mở được tệp"_s,
          u"Khung 13 bị hỏng khi đồng bộ. Các khung khác vẫn còn nguyên — bạn có thể mở bản tự lưu gần nhất."_s,
          u"decode_frame(13): checksum mismatch · iCloud 07:14"_s};
}

// Rethrowing is the way to reach the type behind an exception_ptr; the pointer must not be null.
// The specific handlers have to precede the catch-all.
OpenFailed OpenStates::failureOf(const std::exception_ptr& error, const QString& id) {
  try {
    std::rethrow_exception(error);
  } catch (const ProjectNotFoundException&) {
    return {u"Không tìm thấy dự án"_s, u"Dự án đã bị xoá hoặc chuyển khỏi thư viện."_s, u"not_found: "_s + id};
  } catch (const ProjectCorruptException& corrupt) {
    return {u"Không mở được tệp"_s,
            u"Tệp bị hỏng hoặc được tạo bởi phiên bản mới hơn. Tệp gốc vẫn được giữ nguyên trên máy."_s,
            corrupt.message()};
  } catch (...) {
    return otherFailure(failureText(std::current_exception()));
  }
}

OpenFailed OpenStates::otherFailure(const QString& text) {
  return {u"Không mở được tệp"_s, u"Đã xảy ra lỗi khi đọc tệp."_s, text};
}

}  // namespace quorvel
