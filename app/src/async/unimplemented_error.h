#pragma once
// An operation that has no implementation here: a provider read before start-up installed its store.

#include <stdexcept>
#include <string>

namespace quorvel {

class UnimplementedError : public std::logic_error {
 public:
  explicit UnimplementedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace quorvel
