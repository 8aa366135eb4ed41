// The entry routine: the toolkit, then the application over the user's storage. The toolkit is given
// the program name alone; the launcher's arguments are documents to open, handed to the window
// channel's native side the way a desktop hands over files opened from its file manager.
#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "app/src/app/startup.h"
#include "app/src/desktop/native_window_side.h"

int main(int argc, char** argv) {
  QStringList documents;
  for (int i = 1; i < argc; ++i) documents << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
  int toolkitArgc = 1;
  char* toolkitArgs[] = {argv[0], nullptr};
  QApplication app(toolkitArgc, toolkitArgs);
  quorvel::setLauncherPaths(documents);
  return quorvel::runQuorvel(app);
}
