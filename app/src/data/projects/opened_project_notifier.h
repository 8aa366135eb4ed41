#pragma once
// The last project opened for the editor, by the loading screen or by the import of a project file
// brought in from outside (which hands over the document it decoded): the editor screen takes its document
// from here when it attaches a controller for that id. It keeps the last one until the next open replaces
// it.

#include <memory>
#include <optional>

#include <QObject>

#include "app/src/async/provider.h"
#include "app/src/data/projects/opened_project.h"

namespace quorvel {

class OpenedProjectNotifier final : public QObject {
  Q_OBJECT

 public:
  OpenedProjectNotifier() = default;

  const std::optional<OpenedProject>& state() const { return state_; }
  // Replaces the held project and tells the listeners.
  void set(OpenedProject project);

 signals:
  void changed();

 private:
  std::optional<OpenedProject> state_;
};

// One notifier per container, holding nothing at first.
extern const Provider<std::shared_ptr<OpenedProjectNotifier>> openedProjectProvider;

}  // namespace quorvel
