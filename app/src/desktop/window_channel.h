#pragma once
// The window channel "com.brenlow.quorvel/mac_window": method calls between the application and the
// native side of the window, which collects the documents the operating system asks the program to
// open. Calls carry a method name and a QVariant argument and are answered later through a future; both
// sides run on the UI thread.

#include <functional>
#include <memory>
#include <stdexcept>

#include <QObject>
#include <QString>
#include <QVariant>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"

namespace quorvel {

// A call to a side that has no handler installed.
class MissingChannelSideError : public std::runtime_error {
 public:
  explicit MissingChannelSideError(const std::string& text) : std::runtime_error(text) {}
};

// An error the native side reports for a call.
class ChannelCallError : public std::runtime_error {
 public:
  explicit ChannelCallError(const std::string& text) : std::runtime_error(text) {}
};

class WindowChannel : public QObject {
  Q_OBJECT

 public:
  static inline const QString kName = QStringLiteral("com.brenlow.quorvel/mac_window");

  // Handles one call; the future carries the answer (a null QVariant for none).
  using Handler = std::function<Future<QVariant>(const QString& method, const QVariant& arguments)>;

  explicit WindowChannel(QObject* parent = nullptr);
  ~WindowChannel() override;

  // The application calls the native side. Fails with MissingChannelSideError when there is none; an
  // exception of the native handler fails the future.
  Future<QVariant> invokeMethod(const QString& method, const QVariant& arguments = {});
  // The application's handler of calls from the native side; replaces the previous one.
  void setMethodCallHandler(Handler handler);

  // The native side installs its handler of the application's calls.
  void setNativeHandler(Handler handler);
  // The native side calls the application. Answered with a null QVariant while the application has no
  // handler installed.
  Future<QVariant> callApplication(const QString& method, const QVariant& arguments = {});

 private:
  Handler applicationHandler_;
  Handler nativeHandler_;
};

// The channel of the window, with its native side; see native_window_side.h for the launcher's paths.
extern const Provider<std::shared_ptr<WindowChannel>> windowChannelProvider;

}  // namespace quorvel
