#pragma once
// The vocabulary of the simulated multi-device sync: devices, pen tablets, synced projects, a file open on
// another device, a sync conflict and its resolution, with their enumerations. Immutable values built
// whole; texts are display texts.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/data/community/preview_sprite.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class DeviceKind { phone, tablet, laptop, desktop };
enum class DeviceStatus { drawing, synced, thisDevice, offline };
enum class StorageProvider { icloud, googleDrive, oneDrive, localFolder };
enum class SyncedKind { sprite, anim, tiles };
enum class Support { full, compact, none };

inline constexpr EnumRow<DeviceKind> kDeviceKindRows[] = {
    {DeviceKind::phone, "phone"}, {DeviceKind::tablet, "tablet"}, {DeviceKind::laptop, "laptop"},
    {DeviceKind::desktop, "desktop"},
};
inline constexpr EnumRow<DeviceStatus> kDeviceStatusRows[] = {
    {DeviceStatus::drawing, "drawing", "đang vẽ"},
    {DeviceStatus::synced, "synced", "đã đồng bộ"},
    {DeviceStatus::thisDevice, "thisDevice", "máy này"},
    {DeviceStatus::offline, "offline", "ngoại tuyến"},
};
inline constexpr EnumRow<StorageProvider> kStorageProviderRows[] = {
    {StorageProvider::icloud, "icloud", "iCloud Drive"},
    {StorageProvider::googleDrive, "googleDrive", "Google Drive"},
    {StorageProvider::oneDrive, "oneDrive", "OneDrive"},
    {StorageProvider::localFolder, "localFolder", "Thư mục trên máy"},
};
inline constexpr EnumRow<SyncedKind> kSyncedKindRows[] = {
    {SyncedKind::sprite, "sprite", "Sprite"},
    {SyncedKind::anim, "anim", "Hoạt ảnh"},
    {SyncedKind::tiles, "tiles", "Tileset"},
};
inline constexpr EnumRow<Support> kSupportRows[] = {
    {Support::full, "full", "✓"},
    {Support::compact, "compact", "◐"},
    {Support::none, "none", "—"},
};

inline constexpr EnumTable kDeviceKindTable{"DeviceKind", kDeviceKindRows};
inline constexpr EnumTable kDeviceStatusTable{"DeviceStatus", kDeviceStatusRows};
inline constexpr EnumTable kStorageProviderTable{"StorageProvider", kStorageProviderRows};
inline constexpr EnumTable kSyncedKindTable{"SyncedKind", kSyncedKindRows};
inline constexpr EnumTable kSupportTable{"Support", kSupportRows};
static_assert(kDeviceKindTable.inOrder() && kDeviceStatusTable.inOrder() && kStorageProviderTable.inOrder() &&
              kSyncedKindTable.inOrder() && kSupportTable.inOrder());

inline constexpr auto kDeviceKinds = kDeviceKindTable.values();
inline constexpr auto kDeviceStatuses = kDeviceStatusTable.values();
inline constexpr auto kStorageProviders = kStorageProviderTable.values();
inline constexpr auto kSyncedKinds = kSyncedKindTable.values();
inline constexpr auto kSupports = kSupportTable.values();

class DeviceKinds : public EnumVocabulary<kDeviceKindTable> {};
class DeviceStatuses : public EnumVocabulary<kDeviceStatusTable> {};
class StorageProviders : public EnumVocabulary<kStorageProviderTable> {};
class SyncedKinds : public EnumVocabulary<kSyncedKindTable> {};
class Supports : public EnumVocabulary<kSupportTable> {};

struct SyncedProject {
  QString name;  // also the search key
  PreviewSprite sprite = PreviewSprite::knight;
  SyncedKind kind = SyncedKind::sprite;
  DeviceKind device = DeviceKind::desktop;
  QString lastEdit;  // "iPad · 12 phút"
};

struct SyncDevice {
  QString id;  // the card's key is "device-" + id
  QString name;
  QString system;
  QString input;
  DeviceKind kind = DeviceKind::desktop;
  DeviceStatus status = DeviceStatus::synced;
  std::optional<QString> lastSeen;  // shown instead of the status label while offline
};

struct TabletDevice {
  QString name;
  QString detail;
  QString state;  // "Đang dùng"
  bool connected = false;
};

struct RemoteSession {
  QString fileName;
  QString device;
  int frame = 0;
  QString tool;
  PreviewSprite sprite = PreviewSprite::knight;

  // "Đang mở trên <device> · khung <frame> · <tool>".
  QString description() const;
};

struct ConflictVersion {
  QString label;
  QString time;
  int frames = 0;
  QString change;

  // "<time> · <frames> khung · <change>".
  QString meta() const;
};

struct SyncConflict {
  QString project;
  QString summary;
  std::vector<ConflictVersion> versions;  // always two
  QStringList sides;                      // the short device names, in the order of versions

  // "<project> có 2 bản khác nhau".
  QString title() const;
};

struct ConflictResolution {
  QString message;
};

}  // namespace quorvel
