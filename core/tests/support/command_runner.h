#pragma once
// Runs an oracle tool (unzip, pngcheck, gifsicle, python) for the format tests.

#include <string>
#include <utility>

namespace quorvel::test {

// Runs a shell command with standard error joined to standard output; returns the exit status
// (-1 when it did not exit normally) and the output.
std::pair<int, std::string> run(const std::string& command);

}  // namespace quorvel::test
