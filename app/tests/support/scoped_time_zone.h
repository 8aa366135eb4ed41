#pragma once
// Runs a test in a named time zone (the process's TZ) and puts the previous one back afterwards.

#include <ctime>
#include <optional>

#include <QByteArray>

namespace quorvel::test {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (qEnvironmentVariableIsSet("TZ")) previous_ = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      qputenv("TZ", *previous_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<QByteArray> previous_;
};

}  // namespace quorvel::test
