// Project files against trusted readers: `unzip -t` tests the archive, Python's zipfile and json read it
// and check the layout (entry order, stored images, deflated JSON, every named image present), and
// pngcheck accepts the thumbnail and every cel image that Python extracted.
#include <gtest/gtest.h>

#include "core/tests/support/command_runner.h"
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/src/model/document.h"
#include "core/src/io/qvl.h"

namespace quorvel {
namespace qvl_oracle_test {

namespace fs = std::filesystem;

using ::quorvel::test::run;

// Sprite-like content over groups, links and offsets, large enough for the JSON to be deflated.
PixelDocumentPtr sampleDocument() {
  DocumentOptions options;
  options.frameCount = 4;
  auto doc = std::make_shared<PixelDocument>(48, 32, options);
  LayerGroupPtr group = doc->addGroup("Nhân vật");
  doc->moveNode(doc->layers()[2], group, 0);
  for (int f = 0; f < doc->frameCount(); ++f) {
    PixelBuffer& body = *doc->buffer(f, 1);
    for (int y = 8; y < 24; ++y) {
      for (int x = 10 + f; x < 26 + f; ++x) body.set(x, y, (x + y) % 3 ? 0xFFEF7D57u : 0xFF5D275Du);
    }
    doc->frames[static_cast<std::size_t>(f)]->boxes.hurt.push_back(Box{10, 8, 16, 16});
  }
  doc->buffer(0, 0)->fill(0xFF1A1C2Cu);
  doc->linkCels(0, 0, {1, 2, 3});
  doc->buffer(0, 2)->set(5, 5, 0x00FF0000u);
  doc->setCelOffset(3, 2, -4, 2);
  return doc;
}

const char* kCheckScript = R"(import json, sys, zipfile
path, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path) as z:
    assert z.testzip() is None, "bad CRC"
    infos = z.infolist()
    names = [i.filename for i in infos]
    assert names[:2] == ["document.json", "thumbnail.png"], names
    assert infos[0].compress_type == zipfile.ZIP_DEFLATED, "document.json not deflated"
    assert all(i.compress_type == zipfile.ZIP_STORED for i in infos[1:]), "an image is deflated"
    doc = json.loads(z.read("document.json").decode("utf-8"))
    assert doc["format"] == "quorvel" and doc["version"] == 5
    named = [e if isinstance(e, str) else (e or {}).get("png") for row in doc["cels"] for e in row]
    named = [n for n in named if n]
    assert names[2:] == named, (names[2:], named)
    z.extractall(out)
print("ok", len(names))
)";

TEST(QvlOracle, UnzipPythonAndPngcheckAcceptOurFiles) {
  const fs::path dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "qvl" / "oracle";
  fs::remove_all(dir);
  fs::create_directories(dir / "extracted");
  const Bytes file = Qvl::encode(*sampleDocument());
  const fs::path qvl = dir / "sample.qvl";
  std::ofstream(qvl, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                             static_cast<std::streamsize>(file.size()));
  std::ofstream(dir / "check.py") << kCheckScript;

  const auto [unzipStatus, unzipOut] = run("unzip -t '" + qvl.string() + "'");
  EXPECT_EQ(unzipStatus, 0) << unzipOut;

  const auto [pyStatus, pyOut] =
      run("/usr/bin/python3 '" + (dir / "check.py").string() + "' '" + qvl.string() + "' '" +
          (dir / "extracted").string() + "'");
  ASSERT_EQ(pyStatus, 0) << pyOut;
  EXPECT_EQ(pyOut, "ok 8\n");  // the JSON, the thumbnail, one linked background, four bodies, one faint pixel

  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "extracted")) {
    if (entry.path().extension() != ".png") continue;
    const auto [status, out] = run("pngcheck '" + entry.path().string() + "'");
    EXPECT_EQ(status, 0) << out;
    ++checked;
  }
  EXPECT_EQ(checked, 7);
}

}  // namespace qvl_oracle_test
}  // namespace quorvel
