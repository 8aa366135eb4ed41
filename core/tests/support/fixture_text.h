#pragma once
// Committed fixture files of the engine tests, read from the source tree.

#include <string>

namespace quorvel::test {

// The bytes of core/tests/fixtures/<relativePath>; a missing file fails the calling test and gives "".
std::string fixtureText(const std::string& relativePath);

}  // namespace quorvel::test
