/*
 * Holds at most one image between set() and take(), and emits changed() after either one unless
 * there was nothing to store or remove.
 */
#include "app/src/desktop/pending_import.h"

#include <utility>

namespace quorvel {

PendingImport::PendingImport(QObject* parent) : QObject(parent) {}

PendingImport::~PendingImport() = default;

void PendingImport::set(std::optional<PickedFile> image) {
  const bool hadNone = !state_ && !image;
  state_ = std::move(image);
  if (!hadNone) emit changed();
}

std::optional<PickedFile> PendingImport::take() {
  // Emptied before the signal, so a slot calling take() again gets nothing.
  std::optional<PickedFile> taken = std::exchange(state_, std::nullopt);
  if (taken) emit changed();
  return taken;
}

const Provider<std::shared_ptr<PendingImport>> pendingImportProvider(
    "pendingImportProvider", [](Ref&) { return std::make_shared<PendingImport>(); });

}  // namespace quorvel
