#pragma once
// The built-in demo documents: what the editor and the tool screens work on when no project is open.
// A demo controller has no saver, so nothing of it is ever stored.

#include <array>
#include <memory>

#include <QString>

namespace quorvel {

class EditorController;
class EditorSession;

enum class DemoDoc { knight, timeline, attack, walk, slime };

class DemoDocs {
 public:
  DemoDocs() = delete;

  static constexpr std::array<DemoDoc, 5> kAll{DemoDoc::knight, DemoDoc::timeline, DemoDoc::attack, DemoDoc::walk,
                                              DemoDoc::slime};

  static QString name(DemoDoc demo);
  // "demo-" and the name: the session id of the demo.
  static QString key(DemoDoc demo);
  // A new controller over a fresh sample document, with the demo's display name and active layer.
  static std::unique_ptr<EditorController> create(DemoDoc demo);
  // The session's live controller whatever it edits, or the demo under its key when none lives.
  static EditorController* currentOr(EditorSession& session, DemoDoc demo);
};

}  // namespace quorvel
