#pragma once
// The desktop frame around every page: the menu bar, the window channel through which the operating
// system hands over documents, files dropped on the window, opening and saving project files through the
// file dialogs, and short notices at the bottom of the window. Files are sorted by extension: a project
// file becomes a new project opened in the editor, an image goes to the import screen, a palette file is
// added to the user's palettes. Inactive (on iPad and phone builds), the shell only shows its child.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/desktop/drop_news.h"
#include "app/src/desktop/menu_shell_commands.h"
#include "core/src/io/bytes.h"
#include "app/src/platform/target_platform.h"

class QTimer;
class QvNoticeBox;

namespace quorvel {

class DesktopMenuBar;
class DropOverlay;
class ProviderContainer;

// A dropped or handed-over file: its name without folders, and how to read its bytes.
struct DroppedFile {
  QString name;
  std::function<Future<Bytes>()> read;
};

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

  // isMac: the desktop behaviour is on. It holds on every desktop system (macOS, Linux, Windows), not on
  // macOS alone. The child fills the shell below the menu bar. The window channel is started when the
  // shell is first shown.
  DesktopShell(ProviderContainer& container, bool isMac, QWidget* child, QWidget* parent = nullptr);
  ~DesktopShell() override;

  bool isMac() const { return isMac_; }
  QWidget* child() const { return child_; }
  // The menu bar; null when inactive.
  DesktopMenuBar* menuBar() const { return menuBar_; }
  // The notice on screen, or an empty text.
  QString notice() const;
  bool dragging() const { return dragging_; }
  // The one-shot timer that clears the notice; null when inactive.
  QTimer* noticeTimer();

  // Reads the files at the absolute paths, in order, and handles them as a drop.
  Future<void> openPaths(const QStringList& paths);
  // Handles the files one after another and then shows what came of them, together with what came of
  // files dropped or handed over earlier while that notice is still on screen.
  Future<void> openDropped(std::vector<DroppedFile> files);
  // Asks for a project file and imports it as a new project; nothing when the user cancels.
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

  void start();
  void setDragging(bool dragging);
  void layoutChildren();
  // Shows text in the notice at the bottom for ms milliseconds.
  void showNoticeFor(const QString& text, int ms);
  // Imports the project file as a new project and opens it; nothing when that worked, else the failure,
  // which has shown its own notice. The bytes are held, not copied, until then.
  Future<std::exception_ptr> importProject(const QString& name, std::shared_ptr<const Bytes> bytes);
  static void step(QPointer<DesktopShell> self, std::shared_ptr<DropRun> run);
  void finish(DropRun& run);

  ProviderContainer& container_;
  bool isMac_;
  QPointer<QWidget> child_;
  QWidget* stack_ = nullptr;
  DesktopMenuBar* menuBar_ = nullptr;
  DropOverlay* overlay_ = nullptr;
  QvNoticeBox* notice_ = nullptr;
  // What came of the files dropped or handed over since the notice area was last empty.
  DropNews news_;
  bool dragging_ = false;
  bool started_ = false;
};

}  // namespace quorvel
