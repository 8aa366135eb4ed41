#pragma once
// The one road from a project file handed to the application (dropped on the window, chosen with
// "Mở…", handed over by the operating system or by the tablet host) to the editor: the file becomes a
// new project in the store and the editor opens it. The desktop shell and the tablet bridge both take
// it, each with its own way of navigating and its own notice.

#include <exception>
#include <functional>
#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/io/bytes.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

class ProviderContainer;

// How far a project file has come on its way into the store, in order, with the words that tell it.
enum class ProjectFileStage { waiting, reading, decoding, storing };

inline constexpr EnumRow<ProjectFileStage> kProjectFileStageRows[] = {
    {ProjectFileStage::waiting, "waiting", "Chờ tệp trước…"},
    {ProjectFileStage::reading, "reading", "Đọc tệp…"},
    {ProjectFileStage::decoding, "decoding", "Giải nén khung hình…"},
    {ProjectFileStage::storing, "storing", "Lưu vào thư viện…"},
};
inline constexpr EnumTable kProjectFileStageTable{"ProjectFileStage", kProjectFileStageRows};
static_assert(kProjectFileStageTable.inOrder());

class ProjectFileStages : public EnumVocabulary<kProjectFileStageTable> {};

// The notice for a project file that could not be opened. The file is called damaged only when its
// decoder refused it (a FormatDecodeException): "Không mở được <name> — tệp .qvl hỏng hoặc không đúng
// định dạng". Any other failure says its own cause (failureText), so that a good file is not thrown
// away for a full disk: "Không mở được <name>: không ghi được dự án “<project>” vì ổ đĩa đã đầy".
QString projectFileFailureText(const QString& name, const std::exception_ptr& error);
// The reason of that notice alone, in lower case: "tệp .qvl hỏng hoặc không đúng định dạng", or the
// failure's own cause.
QString projectFileFailureReason(const std::exception_ptr& error);

// The frame that received the file: where the outcome is shown. Nothing is called once its widget is
// gone.
struct ProjectFileFrame {
  QPointer<QWidget> widget;
  // Goes to a location (the desktop shell lets an open editor save first; the tablet bridge does not).
  std::function<void(const QString& location)> go;
  std::function<void(const QString& text)> notice;
  // Optional. Told the stage the file has reached, from the moment it is handed in; told nothing once
  // the file is through, just before its editor is gone to or its failure is told.
  std::function<void(std::optional<ProjectFileStage> stage)> progress;
  // Optional. Told a failure to read the file, in place of the notice (the desktop shell lists such a
  // file with the others it skipped).
  std::function<void(std::exception_ptr error)> unread;
  // Optional. Asked, once the editor has been gone to, when the editor shows the new project of that id:
  // true once it does, false when another page came first. Without it the editor counts as shown as
  // soon as it is gone to.
  std::function<Future<bool>(const QString& projectId)> shown;
};

// Reads the file's bytes (read, called when the file's turn comes), imports them as a new project
// (importQvl: decoded once on a worker, the bytes read in place and stored as they are) and has the
// project list read again, also when the frame has gone meanwhile (the container outlives it). The file
// takes its turn at once, behind every file handed in before it, however long any of them takes to read
// or decode: files open in the order they were handed in and the last one handed in is the one left in
// the editor. While the frame is shown the decoded document is handed to the editor
// (openedProjectProvider), which is gone to for the new project: the file is not read again. Once the
// editor shows it (frame.shown) the file is through and "Đã mở <name>" is shown. Any failure of reading,
// decoding, storing or navigating shows projectFileFailureText of it instead (a failure to read goes to
// frame.unread when there is one); the store is left as the import leaves it. The future never fails: it
// gets nothing (a null pointer) when the project was imported and opened, else that failure.
Future<std::exception_ptr> importAndOpenProjectFile(ProviderContainer& container, const QString& name,
                                                    std::function<Future<Bytes>()> read, ProjectFileFrame frame);

}  // namespace quorvel
