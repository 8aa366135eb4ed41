/*
 * Reads a fixture in binary mode, so its bytes arrive unchanged; the check is non-fatal, so after
 * a failed open the read still runs and finds nothing.
 */
#include "core/tests/support/fixture_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quorvel::test {

std::string fixtureText(const std::string& relativePath) {
  const std::filesystem::path path = std::filesystem::path(QUORVEL_SOURCE_DIR) / "core" / "tests" / "fixtures" / relativePath;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace quorvel::test
