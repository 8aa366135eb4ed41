#pragma once
// The base of the screens that sit in the community frame: the frame filling the screen, navigation and
// opening in the editor that end in the screen's boundary, and the frame's notice as the screen's
// failure notice.

#include <memory>

#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/community/community_shell.h"

namespace quorvel {

class ProviderContainer;
class Router;

class CommunityPage : public QWidget {
  Q_OBJECT

 public:
  CommunityShell* shell() const { return shell_; }
  // Shows a failure or note of the screen in the frame's notice.
  void showNotice(const QString& text);

 protected:
  // active: the id of the page's destination; options: the "owned" entry and its action.
  CommunityPage(ProviderContainer& container, const QString& active, CommunityShell::Options options, QWidget* parent);

  ProviderContainer& container() const { return container_; }
  // Goes to the location; a failure shows as the screen's notice.
  void go(const QString& location);
  // Makes the community project a project of the user's and opens it (openCommunityInEditor); a failure
  // shows as "Không mở được dự án: " and its text.
  void openInEditor(const CommunityProject& project, const QString& suffix);

  static inline const QString kOpenFailedPrefix = QStringLiteral("Không mở được dự án: ");

 private:
  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  CommunityShell* shell_ = nullptr;
};

}  // namespace quorvel
