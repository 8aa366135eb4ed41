#pragma once
// The one road from a project file handed to the application (dropped on the window, chosen with
// "Mở…", handed over by the operating system or by the tablet host) to the editor: the file becomes a
// new project in the store and the editor opens it. The desktop shell and the tablet bridge both take
// it, each with its own way of navigating and its own notice.

#include <exception>
#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/async/future.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class ProviderContainer;

// The notice for a project file that could not be opened. The file is called damaged only when its
// decoder refused it (a FormatDecodeException): "Không mở được <name> — tệp .qvl hỏng hoặc không đúng
// định dạng". Any other failure says its own cause (failureText), so that a good file is not thrown
// away for a full disk: "Không mở được <name>: không ghi được dự án “<project>” vì ổ đĩa đã đầy".
QString projectFileFailureText(const QString& name, const std::exception_ptr& error);
// The reason of that notice alone, in lower case: "tệp .qvl hỏng hoặc không đúng định dạng", or the
// failure's own cause.
QString projectFileFailureReason(const std::exception_ptr& error);

// The frame that received the file: where the outcome is shown.
struct ProjectFileFrame {
  // Once it is gone, nothing is navigated or shown.
  QPointer<QWidget> widget;
  // Goes to a location (the desktop shell lets an open editor save first; the tablet bridge does not).
  std::function<void(const QString& location)> go;
  std::function<void(const QString& text)> notice;
};

// Waits for the file's bytes, imports them as a new project (importQvl: decoded on a worker, the bytes
// read in place), after every import whose bytes arrived before, and has the project list read again,
// also when the frame has gone meanwhile (the container outlives it). While the frame is shown it then
// goes to the editor for the new project and shows "Đã mở <name>". Any failure of reading, decoding,
// storing or navigating shows projectFileFailureText of it instead; the store is left as the import
// leaves it. The future never fails: it gets nothing (a null pointer) when the project was imported and
// opened, else that failure.
Future<std::exception_ptr> importAndOpenProjectFile(ProviderContainer& container, const QString& name,
                                                    Future<std::shared_ptr<const Bytes>> bytes,
                                                    ProjectFileFrame frame);

}  // namespace quorvel
