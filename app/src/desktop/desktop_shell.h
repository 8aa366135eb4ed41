#pragma once
// The desktop frame around every page: the menu bar, the window channel through which the operating
// system hands over documents, files dropped on the window, opening and saving project files through the
// file dialogs, and short notices at the bottom of the window. Files are sorted by extension: a project
// file becomes a new project opened in the editor, an image goes to the import screen, a palette file is
// added to the user's palettes. From the moment a project file is handed in or chosen until its editor
// shows it, a notice says that it is being opened and how far it has come. Inactive (on iPad and phone
// builds), the shell only shows its child.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/desktop/drop_news.h"
#include "app/src/desktop/menu_shell_commands.h"
#include "app/src/desktop/opening_files.h"
#include "app/src/platform/pending_file.h"
#include "app/src/platform/target_platform.h"

class QvNoticeBox;

namespace quorvel {

class DesktopMenuBar;
class DropOverlay;
class EditorClock;
class EditorTimer;
class ProviderContainer;

class DesktopShell : public QWidget, public MenuShellCommands {
  Q_OBJECT

 public:
  // How long a notice stays.
  static constexpr int kNoticeMs = 4000;
  // How long the notice of a store file kept unread stays: a longer text, often shown at start.
  static constexpr int kKeptFileNoticeMs = 10000;
  // The notice of dropped or handed-over files stays as long as it takes to read, from kNoticeMs for a
  // short one up to kKeptFileNoticeMs.
  static constexpr int kReadingMsPerCharacter = 50;
  static int readingMs(const QString& text);

  // The shell's notices, each in its own place, from the bottom of the window up, so that none covers
  // another: the store files kept unread (one paragraph per store, its newest news, all of them kept in
  // sight until the newest has had its time); the project files being opened; every other notice (the
  // newest replaces the one shown).
  enum class Notice { keptFile, opening, general };

  // isMac: the desktop behaviour is on. It holds on every desktop system (macOS, Linux, Windows), not on
  // macOS alone. The child fills the shell below the menu bar. The window channel is started when the
  // shell is first shown. Notices are timed on clock (the application's timers when null).
  DesktopShell(ProviderContainer& container, bool isMac, QWidget* child, QWidget* parent = nullptr,
               std::shared_ptr<EditorClock> clock = nullptr);
  ~DesktopShell() override;

  bool isMac() const { return isMac_; }
  QWidget* child() const { return child_; }
  // The menu bar; null when inactive.
  DesktopMenuBar* menuBar() const { return menuBar_; }
  // The notice on screen in that place, or an empty text.
  QString notice(Notice which = Notice::general) const;
  // How long the notice on screen in that place stays from when it was shown; 0 when none is shown, and
  // for the opening notice, which stays until the files are through.
  int noticeMs(Notice which = Notice::general) const;
  bool dragging() const { return dragging_; }

  // Reads the files at the absolute paths, in order, and handles them as a drop.
  Future<void> openPaths(const QStringList& paths);
  // Handles the files one after another and then shows what came of them, together with what came of
  // files dropped or handed over earlier while that notice is still on screen.
  Future<void> openDropped(std::vector<PendingFile> files);
  // Asks for a project file and imports it as a new project, telling at once that it is being opened;
  // nothing when the user cancels.
  Future<void> openQvlFile();
  // Saves a copy of the shown editor's document as a project file at the path the save locator gives
  // (the document as it is when the answer comes, encoded and written on a worker); the written path, or
  // nothing when there is no editor, the user cancels or the write fails (then a notice says why).
  Future<std::optional<QString>> saveQvlAsFile();

  // MenuShellCommands: the menu bar's navigation and file items.
  void go(const QString& route) override;
  void openQvl() override { openQvlFile(); }
  void saveQvlAs() override { saveQvlAsFile(); }
  void showNotice(const QString& text) override;
  void quit() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct DropRun;
  // A notice's box, and the timer that clears it.
  struct Shown {
    QvNoticeBox* box = nullptr;
    std::unique_ptr<EditorTimer> timer;
    int ms = 0;
  };

  void start();
  void setDragging(bool dragging);
  void layoutChildren();
  // Shows text in the place for ms milliseconds (for good with 0), replacing what was shown there.
  void showNoticeFor(Notice which, const QString& text, int ms);
  void clearNotice(Notice which);
  // Shows the store's news of its kept file with the other stores' news still in sight.
  void tellKeptFile(const QString& text, KeptFileNotices::Store store);
  // Shows the files being opened, or nothing when none is.
  void syncOpening();
  // Imports the project file as a new project and opens it, its turn in the imports taken now and the
  // opening notice told at once; nothing when that worked, else the failure, which has shown its own
  // notice (a failure to read goes to unread instead, when given).
  Future<std::exception_ptr> importProject(const QString& name, std::function<Future<Bytes>()> read,
                                           std::function<void(std::exception_ptr)> unread = {});
  // True once the editor shows the project (its controller is the session's), false when the next
  // location, once through, does not show it; it waits while the shown editor saves before leaving.
  Future<bool> editorShows(const QString& projectId);
  static void step(QPointer<DesktopShell> self, std::shared_ptr<DropRun> run);
  void finish(DropRun& run);

  ProviderContainer& container_;
  bool isMac_;
  QPointer<QWidget> child_;
  std::shared_ptr<EditorClock> clock_;
  DesktopMenuBar* menuBar_ = nullptr;
  DropOverlay* overlay_ = nullptr;
  // In Notice order: from the bottom up. Without boxes when inactive.
  std::array<Shown, 3> notices_;
  OpeningFiles opening_;
  // What came of the files dropped or handed over since the general notice was last cleared.
  DropNews news_;
  // The news of kept store files since the kept-file notice was last cleared, in the order the stores
  // were first told: one text per store.
  std::vector<std::pair<KeptFileNotices::Store, QString>> keptNews_;
  bool dragging_ = false;
  bool started_ = false;
};

}  // namespace quorvel
