#pragma once
// The version history (ScreenIds::kHistory): the saved versions of the document open in the editor, grouped by
// day, the chosen one compared pixel by pixel with the current picture, restored as one undoable step or
// copied into a new project, the current state kept as a named milestone, and the session's timelapse
// played back or exported as a GIF. Works on the live editor through EditorAccess (the knight demo when
// none is open); the back button and Escape return to the editor.
//
// Versions are listed, loaded and decoded by the store off the UI thread; the timelapse GIF is encoded on
// a worker. Restore and copy act only on a version whose document has arrived and is the one selected:
// while another selection loads, both are disabled and no difference is shown, so a late load can never
// make them act on the wrong version. Copy, GIF export and milestone each have a busy flag that disables
// their button and ignores repeats; their failures show as a toast with the action's prefix. A failed
// listing shows in the side panel for the rest of the screen's life, a failed load as the page's notice.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/data/store_providers.h"
#include "app/src/data/versions/version_store.h"
#include "app/src/screens/kit_editor/editor_access.h"

class QVariantAnimation;

namespace quorvel {

class HistoryView;
class LapsePictures;
class ProviderContainer;
class Router;
class VersionComparison;

class HistoryScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kNoneKey = QStringLiteral("none");
  static inline const QString kCopyFailurePrefix = QStringLiteral("Không tạo được dự án: ");
  static inline const QString kMilestoneFailurePrefix = QStringLiteral("Không đặt được mốc: ");
  static inline const QString kLoadFailurePrefix = QStringLiteral("Không mở được phiên bản: ");
  static inline const QString kMilestoneHint = QStringLiteral("Tên mốc");
  static inline const QString kMilestoneConfirm = QStringLiteral("Đặt mốc");

  explicit HistoryScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~HistoryScreen() override;

  HistoryView* view() const { return view_; }
  // The key the versions of the open document are stored under: the session's id, or "none".
  QString versionKey();

  const std::optional<std::vector<DocVersion>>& versions() const { return versions_; }
  const std::optional<QString>& selectedId() const { return selectedId_; }
  // The selected version, when it is listed.
  std::optional<DocVersion> selected() const;
  // The version document that has arrived, and whose it is.
  const PixelDocumentPtr& loadedDoc() const { return loadedDoc_; }
  const std::optional<QString>& loadedId() const { return loadedId_; }
  double lapseValue() const { return lapseValue_; }
  bool isPlaying() const;
  bool copyBusy() const { return copyBusy_; }
  bool gifBusy() const { return gifBusy_; }
  bool milestoneBusy() const { return milestoneBusy_; }

  // Prunes and lists the versions again, keeping the selection when it is still listed, else choosing
  // the default one.
  void reload();
  // Selects the version and loads its document.
  void select(const QString& id);
  void milestone();
  void restore();
  void copyAsProject();
  void toggleLapse();
  // Stops playback and moves the timelapse to that position (0 to 1).
  void scrub(double value);
  void exportGif();

  // Makes the view show the present state; every change of the editor and of this screen calls it.
  void sync();

 private:
  EditorController& editor() { return access_.editor(); }
  QDateTime now() const { return clock_(); }
  // The loaded document when it is the selected version's: what restore, copy and the diff act on.
  PixelDocumentPtr actionableDoc() const;
  void chooseDefault(const std::vector<DocVersion>& list);
  void reloadFailed(const QString& text);
  // Shows text as the window's notice; also the boundary of this screen's slots.
  void toast(const QString& text);
  // The boundary of an action with a busy flag: clears the flag and shows the failure after its prefix.
  static std::function<void(HistoryScreen&, const QString&)> failure(bool HistoryScreen::*busy, QString prefix);

  ProviderContainer& container_;
  EditorAccess access_;
  std::shared_ptr<VersionStore> store_;
  std::shared_ptr<Router> router_;
  Clock clock_;
  // The controller compared against, and its comparison (made again when the session replaces it).
  QPointer<EditorController> live_;
  std::unique_ptr<VersionComparison> comparison_;
  LapsePictures* lapsePictures_ = nullptr;
  QVariantAnimation* lapse_ = nullptr;
  HistoryView* view_ = nullptr;

  std::optional<std::vector<DocVersion>> versions_;
  std::optional<QString> selectedId_;
  PixelDocumentPtr loadedDoc_;
  std::optional<QString> loadedId_;
  std::optional<QString> error_;
  std::optional<QString> loadFailure_;
  double lapseValue_ = 0;
  bool copyBusy_ = false;
  bool gifBusy_ = false;
  bool milestoneBusy_ = false;
};

}  // namespace quorvel
