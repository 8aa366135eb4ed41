#pragma once
// The phone home's view, fed one state: the title with the sync pill, the search field, the kind chips,
// the grid of synced projects (empty until the first load, the no-match text after a load that found
// nothing) with the round new-canvas button over it, and the tab bar. The grid is rebuilt only when the
// list changes; the search field keeps its text and focus across states.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/sync/sync_records.h"

class QBoxLayout;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class PhoneChip;
class PhoneGrid;
class PhoneSearchField;

class PhoneHomeView : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kConflictStatus = QStringLiteral("Có 1 xung đột");

  // Callbacks must not throw: the screen hands over guarded ones.
  struct State {
    std::optional<SyncedKind> kind;
    std::optional<std::vector<SyncedProject>> projects;
    QString status;
    std::function<void(std::optional<SyncedKind>)> onKind;
    std::function<void(const QString&)> onQuery;
    std::function<void(const QString& screenId)> onGo;
  };

  explicit PhoneHomeView(QWidget* parent = nullptr);

  void setState(State state);

  // Warning amber for exactly "Có 1 xung đột", success green for any other text (the empty one included).
  static QColor syncDotColor(const QString& status);

  PhoneSearchField* search() const { return search_; }
  QvTapArea* syncPill() const { return syncPill_; }
  PhoneGrid* grid() const { return grid_; }
  QvStyledText* noMatch() const { return noMatch_; }
  QvTapArea* newCanvasButton() const { return newCanvas_; }
  const std::vector<PhoneChip*>& chips() const { return chips_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void syncChips();
  void syncContent();
  void placeButton();

  State state_;
  bool projectsShown_ = false;
  std::vector<QString> shownNames_;
  QvTapArea* syncPill_ = nullptr;
  PhoneSearchField* search_ = nullptr;
  QWidget* chipHost_ = nullptr;
  std::vector<PhoneChip*> chips_;
  QWidget* content_ = nullptr;
  QBoxLayout* contentLayout_ = nullptr;
  PhoneGrid* grid_ = nullptr;
  QvStyledText* noMatch_ = nullptr;
  QvTapArea* newCanvas_ = nullptr;
};

}  // namespace quorvel
