#pragma once
// The devices page (ScreenIds::kDevices) in the settings frame: the simulated sync account of the sync
// back-end, with the storage choice, the devices, the file open on another device to continue here, the
// sync conflict with its resolution, and the features of each platform. It loads once when built; every
// answer changes only a page that still exists, and a failed call leaves the page as it was, with a notice.

#include <memory>
#include <optional>
#include <vector>

#include "app/src/data/sync/sync_records.h"
#include "app/src/screens/settings/devices_view.h"
#include "app/src/screens/settings/settings_page.h"

namespace quorvel {

class SyncRepository;

class DevicesScreen : public SettingsPage {
  Q_OBJECT

 public:
  explicit DevicesScreen(ProviderContainer& container, QWidget* parent = nullptr);

  DevicesView* view() const { return view_; }
  bool loaded() const { return loaded_; }
  int selectedVersion() const { return selectedVersion_; }
  const std::optional<QString>& message() const { return message_; }
  const std::optional<StorageProvider>& storage() const { return storage_; }

  void setStorage(StorageProvider provider);
  // Takes the file open elsewhere over and goes to the desktop editor; nothing without an open file.
  void continueHere();
  void pickVersion(int index);
  void useSelected();
  void keepBoth();

 private:
  void load();
  void sync();
  // A failed call of the back-end, as the page's notice.
  void failed(const QString& text);

  std::shared_ptr<SyncRepository> repository_;
  DevicesView* view_ = nullptr;
  std::vector<SyncDevice> devices_;
  std::optional<StorageProvider> storage_;
  std::optional<RemoteSession> openFile_;
  std::optional<SyncConflict> conflict_;
  int selectedVersion_ = 1;
  std::optional<QString> message_;
  bool loaded_ = false;
};

}  // namespace quorvel
