#pragma once
// The full-size animation whose project file the project-file benchmarks and the fresh-process open
// program time: 512 x 512, 16 layers, 12 frames of sprite-like content.

#include "core/src/model/document.h"

namespace quorvel::bench {

// Outlined shapes that move from frame to frame, a few static layers linked across all frames, one
// layer drawn only on even frames. The same document on every call (fixed seeds).
PixelDocumentPtr animationDocument();

}  // namespace quorvel::bench
