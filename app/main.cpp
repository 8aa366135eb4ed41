// The entry routine: the toolkit, then the application over the user's storage. The program reads no
// command line: the toolkit is given the program name alone.
#include <QApplication>

#include "app/startup.h"

int main(int, char** argv) {
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication app(argc, args);
  return quorvel::runQuorvel(app);
}
