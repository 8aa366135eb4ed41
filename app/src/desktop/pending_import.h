#pragma once
// The one dropped image on its way from the desktop shell to the import screen, which takes it when it
// opens. A later image replaces one not yet taken.

#include <memory>
#include <optional>

#include <QObject>

#include "app/src/async/provider.h"
#include "app/src/platform/picked_file.h"

namespace quorvel {

class PendingImport : public QObject {
  Q_OBJECT

 public:
  explicit PendingImport(QObject* parent = nullptr);
  ~PendingImport() override;

  const std::optional<PickedFile>& state() const { return state_; }
  // Holds the image (nothing: none), replacing any image not taken yet.
  void set(std::optional<PickedFile> image);
  // The pending image, or nothing; the state is cleared.
  std::optional<PickedFile> take();

 signals:
  void changed();

 private:
  std::optional<PickedFile> state_;
};

// The process-wide pending image, in the provider container.
extern const Provider<std::shared_ptr<PendingImport>> pendingImportProvider;

}  // namespace quorvel
