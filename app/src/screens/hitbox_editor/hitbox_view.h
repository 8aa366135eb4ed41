#pragma once
// The hit-box editor as a view: the tool scaffold titled "Hitbox & điểm neo" with the tool rail, the work
// area and the side panel, and the two export actions in its top bar. Stateless: it shows the
// HitboxState it is given; an export without an action is disabled.

#include <QString>
#include <QWidget>

#include "app/src/screens/hitbox_editor/hitbox_state.h"

class QvButton;

namespace quorvel {

class HitboxPanel;
class HitboxRail;
class HitboxWork;
class ToolScaffold;

class HitboxView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidth = 380;
  static inline const QString kBackLabel = QStringLiteral("Trình vẽ");
  static inline const QString kTitle = QStringLiteral("Hitbox & điểm neo");

  explicit HitboxView(QWidget* parent = nullptr);

  void setState(const HitboxState& state);

  ToolScaffold* scaffold() const { return scaffold_; }
  HitboxRail* rail() const { return rail_; }
  HitboxWork* work() const { return work_; }
  HitboxPanel* panel() const { return panel_; }
  QvButton* exportDataButton() const { return exportData_; }
  QvButton* exportLeftButton() const { return exportLeft_; }

 private:
  ToolScaffold* scaffold_ = nullptr;
  HitboxRail* rail_ = nullptr;
  HitboxWork* work_ = nullptr;
  HitboxPanel* panel_ = nullptr;
  QvButton* exportData_ = nullptr;
  QvButton* exportLeft_ = nullptr;
  // The frame last handed to the scaffold, which arranges its body again on every state it takes.
  bool framed_ = false;
  QString subtitle_;
  std::optional<QString> notice_;
};

}  // namespace quorvel
