#pragma once
// The version history page as a view: the tool scaffold with the version list as its side panel on the
// left, the comparison as its workspace and the one action "Đặt mốc hiện tại". Stateless: it shows the
// State it is given; an empty onMilestone disables the action.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/screens/version_history/compare_view.h"
#include "app/src/screens/version_history/version_list.h"

class QvButton;

namespace quorvel {

class ToolScaffold;

class HistoryView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 388;
  static constexpr double kStackedWorkspaceHeight = 760;
  static inline const QString kBackLabel = QStringLiteral("Trình vẽ");
  static inline const QString kTitle = QStringLiteral("Lịch sử phiên bản");
  static inline const QString kMilestoneLabel = QStringLiteral("Đặt mốc hiện tại");

  struct State {
    QString subtitle;
    std::optional<QString> notice;
    std::function<void()> onBack;
    std::function<void()> onMilestone;
    VersionList::State list;
    CompareView::State compare;
  };

  explicit HistoryView(QWidget* parent = nullptr);

  void setState(State state);

  ToolScaffold* scaffold() const { return scaffold_; }
  VersionList* list() const { return list_; }
  CompareView* compare() const { return compare_; }
  QvButton* milestoneButton() const { return milestone_; }

 private:
  ToolScaffold* scaffold_ = nullptr;
  VersionList* list_ = nullptr;
  CompareView* compare_ = nullptr;
  QvButton* milestone_ = nullptr;
  // The frame last handed to the scaffold; onBack is taken with the first.
  bool framed_ = false;
  QString subtitle_;
  std::optional<QString> notice_;
};

}  // namespace quorvel
