#pragma once
// "/editor-loading": opens a stored project on the way into the editor. It reads the project's entry of
// the project list for its top bar, opens the file through the project repository while the card shows
// each stage, stores the result in openedProjectProvider and replaces itself with the editor route
// ("then", "/main" by default) for the project's id. Failures become a card with "Thử lại" and "Về thư
// viện". Without an id it is its own design frame: a loading card frozen at 47 %, or with "state" =
// "error" a failure card.

#include <cstdint>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/data/projects/project_summary.h"
#include "app/src/screens/editor_loading/open_state.h"

namespace quorvel {

class EditorLoadingView;
class ProviderContainer;

class EditorLoadingScreen : public QWidget {
  Q_OBJECT

 public:
  // id: the project to open (none for the design frame); demoError: the design frame's failure;
  // then: the editor route to go to, taken only when Locations::loadingThen accepts it.
  EditorLoadingScreen(ProviderContainer& container, std::optional<QString> id, bool demoError,
                      std::optional<QString> then, QWidget* parent = nullptr);
  ~EditorLoadingScreen() override;

  // Takes the arguments of a new location on the same route and starts over with them.
  void setArguments(std::optional<QString> id, bool demoError, std::optional<QString> then);

  EditorLoadingView* view() const { return view_; }
  const OpenState& openState() const { return openState_; }
  std::uint64_t generation() const { return generation_; }
  // Shows the screen's own failures (those of its slots) as the card of an error while reading.
  void showFailure(const QString& text);

 private:
  void start();
  void open();
  void retry();
  void showState(OpenState state);
  void sync();
  bool isDemo() const { return !id_; }
  QString title() const;
  QString subtitle() const;

  ProviderContainer& container_;
  std::optional<QString> id_;
  bool demoError_ = false;
  QString then_;
  OpenState openState_;
  std::optional<ProjectSummary> summary_;
  std::uint64_t generation_ = 0;
  EditorLoadingView* view_ = nullptr;
};

}  // namespace quorvel
