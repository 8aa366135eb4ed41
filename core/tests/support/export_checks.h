#pragma once
// Shared by the engine-export tests: the text of a raised error, and the outside readers (Python's json,
// pngcheck) run on files written into the test output folder.

#include <filesystem>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/src/io/bytes.h"

namespace quorvel::test {

// The what() of the exception the action raises when it is an E; "" when it raises nothing, and the
// text behind "wrong kind: " when it raises another exception.
template <class E>
std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("wrong kind: ") + e.what();
  }
  return "";
}

// Writes the bytes to QUORVEL_TEST_OUTPUT_DIR/exports/<name> (folders made as needed) and returns the path.
std::filesystem::path writeOutput(const std::string& name, const Bytes& bytes);
std::filesystem::path writeOutput(const std::string& name, const std::string& text);

// Loads the JSON file with /usr/bin/python3 and runs the Python statements in check with the value bound
// to d; returns the exit status and output. Status 0 means it parsed and every assertion held.
std::pair<int, std::string> pythonJson(const std::filesystem::path& file, const std::string& check = "pass");

// True when the named command-line tool is installed.
bool haveTool(const std::string& tool);

}  // namespace quorvel::test
