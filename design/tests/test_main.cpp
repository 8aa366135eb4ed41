// Widget tests run under a QApplication on the offscreen platform, with the dark theme installed
// as the application object installs it: no display needed, and the only fonts that matter are
// the ones the design system embeds.
#include <gtest/gtest.h>

#include <QApplication>

#include "design/src/qv_theme.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QvTheme::dark().applyTo(app);
  return RUN_ALL_TESTS();
}
