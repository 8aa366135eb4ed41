#pragma once

#include <memory>

#include "app/src/data/projects/project_summary.h"

namespace quorvel {

class PixelDocument;

// An opened project: its summary as held in the store's index (with the thumbnail) and the decoded
// document.
struct OpenedProject {
  ProjectSummary summary;
  std::shared_ptr<PixelDocument> document;
};

}  // namespace quorvel
