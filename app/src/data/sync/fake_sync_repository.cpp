/*
 * Plays a sync back-end from seeded values held in memory. The pending conflict and the open
 * remote session are optionals that an action empties, which changes what later calls answer: once
 * the conflict is resolved the status label reads as synced, and a second attempt to resolve it
 * fails. Keeping both versions also adds an entry to the project list. Pen settings are different:
 * they are checked here and then kept by the injected store, so how long they last depends on that
 * store. Errors thrown in the bodies reach the caller through the returned future.
 */
#include "app/src/data/sync/fake_sync_repository.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/src/async/future_from.h"
#include "app/src/data/backend_errors.h"
#include "app/src/data/search_text.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

// The phone side of the seed conflict, which keeping both versions names.
const QString kPhoneSide = u"iPhone"_s;

// The versions and the sides run in parallel, index 0 for the phone and 1 for the PC: useVersion
// checks its index against the versions but takes the name from the sides, so both lists must keep
// the same length and order.
SyncConflict seedConflict() {
  return {u"slime_bounce"_s,
          u"Sửa ngoại tuyến trên cả iPhone và PC."_s,
          {{u"Bản iPhone"_s, u"09:52"_s, 6, u"+3 pixel"_s}, {u"Bản PC này"_s, u"10:05"_s, 7, u"thêm khung nhảy"_s}},
          {kPhoneSide, u"PC"_s}};
}

// The name slime_bounce must match the project of the seed conflict, since keepBoth finds the
// original by name; without a match it would still report success but add no copy.
std::vector<SyncedProject> seedProjects() {
  return {{u"knight_idle"_s, PreviewSprite::knight, SyncedKind::anim, DeviceKind::tablet, u"iPad · 12 phút"_s},
          {u"slime_bounce"_s, PreviewSprite::slime, SyncedKind::anim, DeviceKind::desktop, u"PC · hôm qua"_s},
          {u"potion_red"_s, PreviewSprite::potion, SyncedKind::sprite, DeviceKind::phone, u"máy này · 2 ngày"_s},
          {u"coin_spin"_s, PreviewSprite::coin, SyncedKind::anim, DeviceKind::tablet, u"iPad · 3 ngày"_s}};
}

// The message is made before the reset because it reads the conflict being cleared; if making it
// throws, the conflict stays pending.
ConflictResolution resolved(std::optional<SyncConflict>& pending, const std::function<QString(const SyncConflict&)>& message) {
  if (!pending) throw StateError("No conflict");
  const QString text = message(*pending);
  pending.reset();
  return {text};
}

}  // namespace

// penStore must not be null: penSettings and savePenSettings use it unchecked.
FakeSyncRepository::FakeSyncRepository(std::shared_ptr<PenSettingsStore> penStore)
    : penStore_(std::move(penStore)),
      openFile_(RemoteSession{u"knight_idle.qvl"_s, u"iPad Pro"_s, 2, u"Bút chì"_s, PreviewSprite::knight}),
      conflict_(seedConflict()),
      projects_(seedProjects()) {}

Future<std::vector<SyncedProject>> FakeSyncRepository::projects(std::optional<SyncedKind> kind, const QString& query) {
  return futureFrom([&] {
    std::vector<SyncedProject> out;
    for (const SyncedProject& p : projects_) {
      // No kind lets both kinds through. Matches keep the order of the list, so a copy made by
      // keepBoth comes right after its original.
      if ((!kind || p.kind == *kind) && SearchText::matches(query, {p.name})) out.push_back(p);
    }
    return out;
  });
}

Future<QString> FakeSyncRepository::statusLabel() {
  return futureFrom([&] { return conflict_ ? u"Có 1 xung đột"_s : u"Đã đồng bộ"_s; });
}

Future<std::vector<SyncDevice>> FakeSyncRepository::devices() {
  return futureFrom([] {
    // The last field is filled just for the offline device.
    return std::vector<SyncDevice>{
        {u"ipad-pro"_s, u"iPad Pro 13\""_s, u"iPadOS 18"_s, u"Apple Pencil Pro"_s, DeviceKind::tablet, DeviceStatus::drawing, std::nullopt},
        {u"iphone-15"_s, u"iPhone 15"_s, u"iOS 18"_s, u"Cảm ứng · con trỏ lệch"_s, DeviceKind::phone, DeviceStatus::synced, std::nullopt},
        {u"pc-studio"_s, u"PC Studio"_s, u"Windows 11 · máy này"_s, u"Wacom Intuos Pro"_s, DeviceKind::desktop, DeviceStatus::thisDevice, std::nullopt},
        {u"macbook-air"_s, u"MacBook Air"_s, u"macOS 15"_s, u"Trackpad · Sidecar"_s, DeviceKind::laptop, DeviceStatus::offline, u"3 ngày trước"_s},
        {u"galaxy-tab-s9"_s, u"Galaxy Tab S9"_s, u"Android 14"_s, u"S Pen"_s, DeviceKind::tablet, DeviceStatus::synced, std::nullopt},
    };
  });
}

Future<std::vector<TabletDevice>> FakeSyncRepository::tablets() {
  return futureFrom([] {
    // The flag is true for the tablet in use and the paired one, false for the two marked as not
    // connected.
    return std::vector<TabletDevice>{
        {u"Wacom Intuos Pro M"_s, u"USB · 8192 mức · nghiêng ±60°"_s, u"Đang dùng"_s, true},
        {u"Wacom Cintiq 16"_s, u"HDMI + USB · màn hình vẽ"_s, u"Chưa kết nối"_s, false},
        {u"XP-Pen Deco Pro"_s, u"Bluetooth · 8192 mức"_s, u"Đã ghép đôi"_s, true},
        {u"iPad qua Sidecar"_s, u"Apple Pencil · macOS"_s, u"Chưa kết nối"_s, false},
    };
  });
}

Future<StorageProvider> FakeSyncRepository::storage() { return futureFrom([&] { return storage_; }); }

Future<StorageProvider> FakeSyncRepository::setStorage(StorageProvider provider) {
  return futureFrom([&] {
    storage_ = provider;
    return storage_;
  });
}

Future<std::optional<RemoteSession>> FakeSyncRepository::remoteSession() { return futureFrom([&] { return openFile_; }); }

Future<RemoteSession> FakeSyncRepository::continueHere() {
  return futureFrom([&] {
    if (!openFile_) throw StateError("No session to continue");
    // Copied out before the reset destroys the stored session; afterwards remoteSession answers
    // with none and another continueHere fails.
    const RemoteSession taken = *openFile_;
    openFile_.reset();
    return taken;
  });
}

Future<std::optional<SyncConflict>> FakeSyncRepository::conflict() { return futureFrom([&] { return conflict_; }); }

Future<ConflictResolution> FakeSyncRepository::useVersion(int index) {
  return futureFrom([&] {
    // The index is checked just while a conflict is pending; without one, resolved throws its
    // StateError whatever the index. With the two seeded versions, 0 and 1 pass, while -1 and 2
    // give a RangeError and leave the conflict pending.
    if (conflict_ && (index < 0 || index >= static_cast<int>(conflict_->versions.size()))) {
      throw RangeError::index(index, static_cast<std::int64_t>(conflict_->versions.size()), "index");
    }
    return resolved(conflict_, [index](const SyncConflict& c) {
      return u"Đã dùng bản "_s + c.sides.value(index) + u" cho "_s + c.project + u" · đồng bộ xong"_s;
    });
  });
}

Future<ConflictResolution> FakeSyncRepository::keepBoth() {
  return futureFrom([&] {
    // Checked ahead of the same test in resolved, because the next line already reads the
    // conflict.
    if (!conflict_) throw StateError("No conflict");
    const QString project = conflict_->project;
    // For the seed this gives "slime_bounce (iPhone)".
    const QString copy = project + u" ("_s + kPhoneSide + u")"_s;
    const auto original = std::find_if(projects_.begin(), projects_.end(), [&](const SyncedProject& p) { return p.name == project; });
    if (original != projects_.end()) {
      // Built in full before the insert, which may move the vector's elements and so invalidate
      // the iterator original. The copy of slime_bounce, at index 1, lands at index 2, ahead of
      // potion_red.
      const SyncedProject kept{copy, original->sprite, original->kind, DeviceKind::phone, u"iPhone · 09:52"_s};
      projects_.insert(original + 1, kept);
    }
    return resolved(conflict_, [&](const SyncConflict&) { return u"Đã giữ cả hai: "_s + project + u" và "_s + copy; });
  });
}

Future<PenSettings> FakeSyncRepository::penSettings() { return futureFrom([&] { return penStore_->load(); }); }

Future<PenSettings> FakeSyncRepository::savePenSettings(const PenSettings& settings) {
  return futureFrom([&] {
    // Written as a negation so that NaN is refused too: NaN > 0 is false, whereas a test for gamma
    // <= 0 would let it through.
    if (!(settings.gamma() > 0)) throw BackendErrors::argument("gamma", "Must be positive", settings.gamma());
    // An infinite gamma has no text in the settings file.
    if (!std::isfinite(settings.gamma())) throw BackendErrors::argument("gamma", "Must be finite", settings.gamma());
    // Both ends are allowed. At 100 the pressure curve would divide by 1 - t = 0.
    if (settings.thresholdPercent() < 0 || settings.thresholdPercent() > PenSettings::kMaxThresholdPercent) {
      throw RangeError::range(settings.thresholdPercent(), 0, PenSettings::kMaxThresholdPercent, "threshold");
    }
    // The settings are captured by value, since the caller's reference may be gone when the store
    // completes.
    return penStore_->save(settings).then([settings] { return settings; });
  });
}

}  // namespace quorvel
