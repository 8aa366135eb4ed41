#pragma once
// The phone home (ScreenIds::kPhoneHome): the user's synced projects as the sync back-end lists them, by
// kind and search text, with the sync status that leads to the devices page, the new-canvas button and
// the phone tab bar. Every filter change and every keystroke starts a load; a result is applied only while
// the page exists and its kind and text still equal those the load started with, so an overtaken answer
// is dropped. Nothing is stored.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/sync/sync_records.h"

namespace quorvel {

class PhoneHomeView;
class ProviderContainer;
class SyncRepository;

class PhoneHomeScreen : public QWidget {
  Q_OBJECT

 public:
  explicit PhoneHomeScreen(ProviderContainer& container, QWidget* parent = nullptr);

  PhoneHomeView* view() const { return view_; }
  const std::optional<std::vector<SyncedProject>>& projects() const { return projects_; }
  const QString& status() const { return status_; }

  void setKind(std::optional<SyncedKind> kind);
  void setQuery(const QString& query);

 private:
  void load();
  void sync();
  void go(const QString& screenId);
  void showNotice(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<SyncRepository> repository_;
  PhoneHomeView* view_ = nullptr;
  std::optional<SyncedKind> kind_;
  QString query_;
  std::optional<std::vector<SyncedProject>> projects_;
  QString status_;
};

}  // namespace quorvel
