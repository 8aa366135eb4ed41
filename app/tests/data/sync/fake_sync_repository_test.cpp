// The in-memory sync back-end against its seed: project search, the file open elsewhere, the conflict and
// its two resolutions, and storing pen settings with their checks.
#include <gtest/gtest.h>

#include "app/src/data/sync/fake_sync_repository.h"
#include "app/tests/support/future_outcome.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace fake_sync_repository_test {

using namespace Qt::StringLiterals;
using test::failedWith;
using test::failureOf;
// The value of a call that completed before it returned.
constexpr auto now = [](const auto& future) -> decltype(auto) { return test::completedValue(future); };

// Keeps the order of the list, so comparing the result checks the order of the projects as well as
// which ones were found.
QStringList names(const std::vector<SyncedProject>& projects) {
  QStringList out;
  for (const SyncedProject& p : projects) out << p.name;
  return out;
}

TEST(FakeSyncRepositoryTest, ProjectsByKindAndQuery) {
  FakeSyncRepository repo;
  struct Case {
    std::optional<SyncedKind> kind;
    QString query;
    QStringList expected;
  };
  // An absent kind matches every kind and an empty query every name. "  SLIME " finds
  // slime_bounce, so the query is trimmed and compared without regard to case. In the last row
  // both filters apply: potion_red contains "_" too, but is a sprite and stays out.
  const Case cases[] = {
      {std::nullopt, u"  SLIME "_s, {u"slime_bounce"_s}},
      {SyncedKind::sprite, {}, {u"potion_red"_s}},
      {SyncedKind::tiles, {}, {}},
      {SyncedKind::anim, u"_"_s, {u"knight_idle"_s, u"slime_bounce"_s, u"coin_spin"_s}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(now(repo.projects(c.kind, c.query))), c.expected) << c.query.toStdString();
  EXPECT_EQ(now(repo.devices()).size(), 5u);
  EXPECT_EQ(now(repo.devices())[0].name, u"iPad Pro 13\""_s);
  EXPECT_EQ(now(repo.devices())[3].lastSeen, u"3 ngày trước"_s);
  EXPECT_EQ(now(repo.tablets())[2].state, u"Đã ghép đôi"_s);
  EXPECT_EQ(now(repo.setStorage(StorageProvider::oneDrive)), StorageProvider::oneDrive);
  EXPECT_EQ(now(repo.storage()), StorageProvider::oneDrive);
}

TEST(FakeSyncRepositoryTest, TheOpenFileIsTakenOverOnce) {
  FakeSyncRepository repo;
  EXPECT_EQ(now(repo.remoteSession())->description(), u"Đang mở trên iPad Pro · khung 2 · Bút chì"_s);
  // Continuing here uses up the session, so the query after it finds none and a second call has
  // nothing to take over.
  EXPECT_EQ(now(repo.continueHere()).fileName, u"knight_idle.qvl"_s);
  EXPECT_FALSE(now(repo.remoteSession()).has_value());
  // The error arrives inside the returned future and is not thrown by the call. Repeating the call
  // on the next line gives the same failure, so a refused call changes nothing.
  EXPECT_TRUE(failedWith<StateError>(repo.continueHere()));
  EXPECT_EQ(failureOf(repo.continueHere()), "No session to continue");
}

TEST(FakeSyncRepositoryTest, KeepingBothVersionsAddsTheCopyAfterTheOriginal) {
  FakeSyncRepository repo;
  // Copied out while the conflict is pending, since keepBoth below ends it.
  const SyncConflict conflict = *now(repo.conflict());
  EXPECT_EQ(conflict.title(), u"slime_bounce có 2 bản khác nhau"_s);
  EXPECT_EQ(conflict.versions[0].meta(), u"09:52 · 6 khung · +3 pixel"_s);
  EXPECT_EQ(now(repo.statusLabel()), u"Có 1 xung đột"_s);
  EXPECT_EQ(now(repo.keepBoth()).message, u"Đã giữ cả hai: slime_bounce và slime_bounce (iPhone)"_s);
  EXPECT_EQ(names(now(repo.projects(std::nullopt, {}))),
            (QStringList{u"knight_idle"_s, u"slime_bounce"_s, u"slime_bounce (iPhone)"_s, u"potion_red"_s, u"coin_spin"_s}));
  // The parentheses are matched as plain characters, and the lower-case "(iphone)" still finds
  // "slime_bounce (iPhone)".
  const SyncedProject copy = now(repo.projects(std::nullopt, u"(iphone)"_s)).at(0);
  EXPECT_EQ(copy.device, DeviceKind::phone);
  EXPECT_EQ(copy.kind, SyncedKind::anim);
  EXPECT_EQ(copy.lastEdit, u"iPhone · 09:52"_s);
  EXPECT_EQ(now(repo.statusLabel()), u"Đã đồng bộ"_s);
  EXPECT_EQ(failureOf(repo.keepBoth()), "No conflict");
  // Index 0 was valid while the conflict lasted, so this failure can only come from the conflict
  // being gone.
  EXPECT_EQ(failureOf(repo.useVersion(0)), "No conflict");
}

TEST(FakeSyncRepositoryTest, UsingAVersionChecksTheIndexFirst) {
  FakeSyncRepository repo;
  // The conflict has two versions, at 0 and 1; 2 and -1 are the nearest indexes outside on either
  // side.
  EXPECT_TRUE(failedWith<RangeError>(repo.useVersion(2)));
  EXPECT_TRUE(failedWith<RangeError>(repo.useVersion(-1)));
  EXPECT_TRUE(now(repo.conflict()).has_value()) << "a refused index leaves the conflict pending";
  EXPECT_EQ(now(repo.useVersion(1)).message, u"Đã dùng bản PC cho slime_bounce · đồng bộ xong"_s);
  EXPECT_FALSE(now(repo.conflict()).has_value());
}

TEST(FakeSyncRepositoryTest, PenSettingsAreCheckedThenStored) {
  FakeSyncRepository repo;
  EXPECT_EQ(now(repo.penSettings()).gamma(), 1.0);
  struct Case {
    double gamma;
    int threshold;
    std::string failure;
  };
  // The row with gamma -1 and threshold 100 breaks both rules and reports gamma, which fixes the
  // order of the checks. 99 is the highest threshold accepted, and an empty failure means the save
  // succeeded.
  const Case cases[] = {
      {0, 4, "Invalid argument (gamma): Must be positive: 0.0"},
      {-1, 100, "Invalid argument (gamma): Must be positive: -1.0"},
      {1, 100, "RangeError (threshold): Invalid value: Not in inclusive range 0..99: 100"},
      {1, -1, "RangeError (threshold): Invalid value: Not in inclusive range 0..99: -1"},
      {1.8, 99, ""},
  };
  for (const Case& c : cases) {
    // copyWith takes the bad values as they are, which is how they reach the checks in
    // savePenSettings.
    const PenSettings settings = PenSettings().copyWith({.gamma = c.gamma, .thresholdPercent = c.threshold});
    Future<PenSettings> saved = repo.savePenSettings(settings);
    // The save may still be running when the call returns, so it is waited for before its outcome
    // is read; the other calls here are read at once through now.
    test::waitFor(saved);
    EXPECT_EQ(failureOf(saved), c.failure) << c.gamma << " " << c.threshold;
  }
  const PenSettings stored = test::await(repo.penSettings());
  EXPECT_EQ(stored.gamma(), 1.8) << "only the valid settings were stored";
  EXPECT_EQ(stored.thresholdPercent(), 99);
}

}  // namespace fake_sync_repository_test
}  // namespace quorvel
