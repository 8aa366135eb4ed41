#pragma once
// Bringing a project file from outside (dropped on the window, opened from the menu or handed over by the
// operating system) into the store as a new project. The file itself is neither kept nor linked.

#include <functional>
#include <memory>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/projects/opened_project.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class ProjectRepository;

// The project name for a file name or path: the part after the last "/" or "\", without a final ".qvl"
// in any case, trimmed; "Dự án nhập" when nothing is left. Not checked against the name rules.
QString projectNameForFile(const QString& fileNameOrPath);

// Decodes the bytes on a worker (the store's decodeFile: a large file takes longer than a frame), then
// creates a new project from the document on the UI thread: a sprite for one frame, an animation for
// more, the document's size, palette and colour mode, no tag; the store keeps the bytes as they are for
// its file (createFromFile), never encoding the document again. The future carries the new summary and
// the decoded document, for the editor to take as it is. A file that does not decode fails the future
// with the decoder's FormatDecodeException and leaves the store untouched; errors of the store's create
// pass through. The bytes are read in place, never copied: they are held, and the repository must live,
// until the returned future has finished. decoded, when given, is called on the UI thread once the file
// has decoded, as the store is given the document.
Future<OpenedProject> importQvl(ProjectRepository& repository, std::shared_ptr<const Bytes> bytes,
                                const QString& fileName, std::function<void()> decoded = {});

}  // namespace quorvel
