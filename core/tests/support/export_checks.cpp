/*
 * Writes test results under the output folder and passes them to outside tools through the shell;
 * pythonJson leaves its generated script beside the file it checks.
 */
#include "core/tests/support/export_checks.h"

#include <cstdlib>
#include <fstream>

#include "core/tests/support/command_runner.h"

namespace quorvel::test {

namespace fs = std::filesystem;

fs::path writeOutput(const std::string& name, const Bytes& bytes) {
  const fs::path path = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "exports" / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

fs::path writeOutput(const std::string& name, const std::string& text) {
  return writeOutput(name, Bytes(text.begin(), text.end()));
}

std::pair<int, std::string> pythonJson(const fs::path& file, const std::string& check) {
  // The file is read as strict UTF-8, as an engine's JSON reader would.
  const std::string script = "import json,sys\nd=json.load(open(sys.argv[1],encoding='utf-8'))\n" + check + "\n";
  const fs::path scriptPath = file.string() + ".check.py";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before Python opens it.
  std::ofstream(scriptPath) << script;
  return run("/usr/bin/python3 '" + scriptPath.string() + "' '" + file.string() + "'");
}

bool haveTool(const std::string& tool) {
  // The shell's command -v exits with 0 when it can resolve the name.
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace quorvel::test
