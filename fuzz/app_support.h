#pragma once
// What the fuzz targets of the application's stores share: the abort that marks a finding, the checks
// every decoded summary must pass, and the Qt application that image plugins need.

#include <cstdlib>
#include <string_view>

#include <QGuiApplication>

#include "app/src/data/projects/project_summary.h"
#include "core/src/io/bytes.h"
#include "core/src/model/document.h"

namespace quorvel::fuzz {

inline void require(bool condition) {
  if (!condition) std::abort();
}

inline ByteView bytesOf(std::string_view text) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Sizes and counts a document can have, whatever the file said.
inline void requirePlausible(const ProjectSummary& summary) {
  require(summary.width() >= 1 && summary.width() <= PixelDocument::kMaxSide);
  require(summary.height() >= 1 && summary.height() <= PixelDocument::kMaxSide);
  require(summary.frameCount() >= 1 && summary.frameCount() <= PixelDocument::kMaxFrames);
  require(summary.tileSize() >= 1 && summary.tileSize() <= PixelDocument::kMaxSide);
  require(summary.fileSize() >= 0);
}

// Qt finds its image-format plugins through the application object; one lives for the whole run, on
// the offscreen platform so no display is needed.
inline void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace quorvel::fuzz
