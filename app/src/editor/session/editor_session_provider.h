#pragma once
// The application's one editor session, made from the version store and the clock; it is disposed with
// the container (its live controller saves first).

#include <memory>

#include "app/src/async/provider.h"

namespace quorvel {

class EditorSession;

extern const Provider<std::shared_ptr<EditorSession>> editorSessionProvider;

}  // namespace quorvel
