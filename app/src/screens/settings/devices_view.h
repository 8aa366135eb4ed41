#pragma once
// The body of the devices page for a content width w, fed the page's state: the heading with the storage
// choice (beside it when there is room), the device cards (5 a row from 1000, 3 from 640, else 2), and
// the column of the continue and conflict cards beside the feature table from 900 (above it otherwise).

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/sync/sync_records.h"

class QBoxLayout;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class SettingsCard;
class CompactSelect;

// A feature of the table and its support on the phone, the iPad, the desktop and the Android tablet.
struct FeatureRow {
  QString label;
  std::array<Support, 4> support;
};

class DevicesView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kFiveCardsFrom = 1000;
  static constexpr double kThreeCardsFrom = 640;
  static constexpr double kSideBySideFrom = 900;
  static constexpr int kColumnWidth = 460;

  // Callbacks must not throw: the screen hands over guarded ones.
  struct State {
    std::vector<SyncDevice> devices;
    std::optional<StorageProvider> storage;
    std::optional<RemoteSession> openFile;
    std::optional<SyncConflict> conflict;
    int selectedVersion = 1;
    std::optional<QString> message;
    bool loaded = false;
    std::function<void(StorageProvider)> onStorage;
    std::function<void()> onContinue;
    std::function<void(int index)> onPickVersion;
    std::function<void()> onUseSelected;
    std::function<void()> onKeepBoth;
  };

  explicit DevicesView(QWidget* parent = nullptr);

  void setState(State state);
  void setContentWidth(double w);

  static const std::vector<FeatureRow>& features();
  static int cardsPerRow(double w);
  // The text of a device's status pill: lastSeen (or the label) while offline, the status label otherwise.
  static QString pillText(const SyncDevice& device);

  const std::vector<QWidget*>& deviceCards() const { return deviceCards_; }
  SettingsCard* conflictCard() const { return conflictCard_; }
  SettingsCard* continueCard() const { return continueCard_; }
  QWidget* matrix() const { return matrix_; }
  // The status line of the conflict card, when it shows one.
  QvStyledText* statusLine() const { return statusLine_; }
  CompactSelect* storageSelect() const { return storage_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sizeCards();
  void syncDevices();
  void syncStorage();
  void syncContinue();
  void syncConflict();
  void arrange();

  State state_;
  double width_ = -1;
  QWidget* header_ = nullptr;
  QBoxLayout* headerLayout_ = nullptr;
  QWidget* storageRow_ = nullptr;
  CompactSelect* storage_ = nullptr;
  QWidget* devicesHost_ = nullptr;
  std::vector<QWidget*> deviceCards_;
  QBoxLayout* lower_ = nullptr;
  QWidget* column_ = nullptr;
  SettingsCard* continueCard_ = nullptr;
  QWidget* continueBody_ = nullptr;
  SettingsCard* conflictCard_ = nullptr;
  QWidget* conflictBody_ = nullptr;
  QvStyledText* statusLine_ = nullptr;
  std::vector<QvTapArea*> versionTiles_;
  QWidget* matrix_ = nullptr;
  // What the two cards show now, so that a state change rebuilds them only when it changes.
  QString continueShown_;
  QString conflictShown_;
};

}  // namespace quorvel
