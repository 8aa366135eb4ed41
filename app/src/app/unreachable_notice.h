#pragma once
// The window of a launch that finds its documents folder held by a running copy that does not answer:
// a launch from the desktop has no terminal, so a message on stderr alone would leave the user with
// nothing opened and no word why. Closing it (its button or the window's own close) ends the launch: it
// quits the running event loop.

#include <QString>

class QWidget;

namespace quorvel {

// A top-level window, already shown, deleted when closed; its key is kUnreachableNoticeKey and its
// button's "unreachable-close".
inline constexpr const char* kUnreachableNoticeKey = "unreachable-notice";
QWidget* showUnreachableNotice(const QString& documentsFolder);

}  // namespace quorvel
