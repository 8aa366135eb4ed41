#include "app/src/async/notifier.h"

namespace quorvel {

NotifierBase::NotifierBase() = default;
NotifierBase::~NotifierBase() = default;

}  // namespace quorvel
