// The stores' time texts on hostile bytes: a time or FormatError, never a crash; a time read is written
// in the stored form and reads back as the same instant.
#include <cstdint>

#include "app/src/data/iso_time.h"
#include "core/src/base/errors.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  QDateTime time;
  try {
    time = IsoTime::parse(text);
  } catch (const FormatError&) {
    return 0;
  }
  fuzz::require(time.isValid());
  const QString written = IsoTime::format(time);
  fuzz::require(IsoTime::parse(written).toMSecsSinceEpoch() == time.toMSecsSinceEpoch());
  return 0;
}
