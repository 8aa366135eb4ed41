// One-way layers: every folder of app/src sits on a floor of the table in app/README.md, and a file
// includes only from its own folder and from folders on lower floors. The table is read from the README,
// so the floors written there are the floors held. The check is tried on made-up floors first.
#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QRegularExpression>

#include "app/tests/support/source_tree.h"

namespace quorvel {
namespace include_floors_test {

using namespace Qt::StringLiterals;

// Folder under app/src ("editor/panels/") to its floor.
using Floors = std::map<QString, int>;

// The rows "| 3 | `commands/`, `data/` | …" of the README's floors table.
Floors floorsOf(const QString& readme) {
  static const QRegularExpression row(u"^\\|\\s*(\\d+)\\s*\\|([^|]*)\\|"_s, QRegularExpression::MultilineOption);
  static const QRegularExpression folder(u"`([a-z_/]+/)`"_s);
  Floors floors;
  for (auto rows = row.globalMatch(readme); rows.hasNext();) {
    const QRegularExpressionMatch match = rows.next();
    for (auto names = folder.globalMatch(match.captured(2)); names.hasNext();) {
      floors[names.next().captured(1)] = match.captured(1).toInt();
    }
  }
  return floors;
}

// The folder of the floors table that holds a path under app/src: the longest that starts it.
QString folderOf(const Floors& floors, const QString& path) {
  QString best;
  for (const auto& [folder, floor] : floors) {
    if (path.startsWith(folder) && folder.size() > best.size()) best = folder;
  }
  return best;
}

// What breaks the floors in one file, a line each.
QStringList findings(const Floors& floors, const QString& path, const QString& text) {
  static const QRegularExpression include(u"^[ \\t]*#[ \\t]*include[ \\t]*\"app/src/([^\"]+)\""_s,
                                          QRegularExpression::MultilineOption);
  const QString inner = path.mid(QStringLiteral("app/src/").size());
  const QString from = folderOf(floors, inner);
  if (from.isEmpty()) return {path + u": on no floor of app/README.md"_s};
  QStringList found;
  const QString code = test::splitSource(text).code;
  for (auto includes = include.globalMatch(text); includes.hasNext();) {
    const QRegularExpressionMatch match = includes.next();
    // An include inside a comment does not count; the code keeps the directive, blanks the comment.
    if (code[text.indexOf(u'#', match.capturedStart())] != u'#') continue;
    const QString to = folderOf(floors, match.captured(1));
    const int line = int(text.left(match.capturedStart()).count(u'\n')) + 1;
    const QString where = path + u':' + QString::number(line) + u": "_s;
    if (to.isEmpty()) {
      found << where + u"includes from no floor: "_s + match.captured(1);
    } else if (to != from && floors.at(to) >= floors.at(from)) {
      found << where + from + u" (floor "_s + QString::number(floors.at(from)) + u") includes "_s + to +
                   u" (floor "_s + QString::number(floors.at(to)) + u"): "_s + match.captured(1);
    }
  }
  return found;
}

QString appReadme() {
  QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/app/README.md"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(IncludeFloorsTest, TheRulesFindWhatTheyAreFor) {
  const Floors floors = floorsOf(u"| floor | folders |\n| --- | --- |\n| 1 | `async/`, `util/` | the base |\n"
                                 "| 2 | `editor/controller/` | x |\n| 3 | `editor/` | y |\n| 4 | `screens/` | z |\n"_s);
  EXPECT_EQ(floors, (Floors{{u"async/"_s, 1}, {u"util/"_s, 1}, {u"editor/controller/"_s, 2}, {u"editor/"_s, 3},
                            {u"screens/"_s, 4}}));
  struct Case {
    const char* path;
    const char* source;
    int found;
  };
  const Case cases[] = {
      {"app/src/screens/a.cpp", "#include \"app/src/editor/controller/c.h\"\n#include \"app/src/async/f.h\"", 0},
      {"app/src/editor/screen/s.cpp", "#include \"app/src/editor/controller/c.h\"", 0},
      {"app/src/editor/controller/c.cpp", "#include \"app/src/editor/controller/d.h\"", 0},
      {"app/src/editor/controller/c.cpp", "#include \"core/src/model/document.h\"\n#include <QString>", 0},
      {"app/src/editor/controller/c.cpp", "#include \"app/src/editor/screen/s.h\"", 1},
      {"app/src/async/f.cpp", "#include \"app/src/util/u.h\"", 1},  // a floor's folders are apart
      {"app/src/async/f.cpp", "  #  include \"app/src/screens/a.h\"\n#include \"app/src/editor/c.h\"", 2},
      {"app/src/async/f.cpp", "// #include \"app/src/screens/a.h\"", 0},
      {"app/src/async/f.cpp", "#include \"app/src/nowhere/a.h\"", 1},
      {"app/src/nowhere/a.cpp", "", 1},
  };
  for (const Case& c : cases) {
    const QStringList found = findings(floors, QString::fromUtf8(c.path), QString::fromUtf8(c.source));
    EXPECT_EQ(found.size(), c.found) << c.path << "\n" << c.source << "\n" << found.join(u'\n').toStdString();
  }
}

TEST(IncludeFloorsTest, NoIncludeRunsUpward) {
  const Floors floors = floorsOf(appReadme());
  ASSERT_GE(floors.size(), 10u) << "app/README.md lists no floors";
  for (const auto& [folder, floor] : floors) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUORVEL_SOURCE_DIR "/app/src/") + folder))
        << "app/README.md puts a folder that does not exist on a floor: " << folder.toStdString();
  }
  QStringList found;
  int files = 0;
  for (const test::SourceFile& file : test::sourceFilesUnder(u"app/src"_s)) {
    ++files;
    found << findings(floors, file.path, file.text);
  }
  EXPECT_GT(files, 100) << "the application's sources were not found";
  EXPECT_TRUE(found.isEmpty()) << "Includes that run upward (floors in app/README.md):\n"
                               << found.join(u'\n').toStdString();
}

}  // namespace include_floors_test
}  // namespace quorvel
