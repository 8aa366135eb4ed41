#pragma once
// Collects what the code under test logs (qWarning and the like) while it lives, from any thread; the
// handler installed before it comes back when it goes.

#include <mutex>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel::test {

class LogRecorder {
 public:
  LogRecorder() {
    const std::lock_guard lock(mutex());
    recorded().clear();
    previous_ = qInstallMessageHandler(record);
  }
  ~LogRecorder() { qInstallMessageHandler(previous_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // The messages logged so far, oldest first.
  QStringList messages() const {
    const std::lock_guard lock(mutex());
    return recorded();
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static QStringList& recorded() {
    static QStringList messages;
    return messages;
  }
  static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    const std::lock_guard lock(mutex());
    recorded() << message;
  }

  QtMessageHandler previous_ = nullptr;
};

}  // namespace quorvel::test
