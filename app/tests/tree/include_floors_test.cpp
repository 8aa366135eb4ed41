// One-way layers: every folder of app/src sits on a floor of the table in app/README.md, and a file
// includes only from its own folder and from folders on lower floors. Among the screens, a folder includes
// only the kits and the homes of its families, from the table in app/src/screens/README.md. The tables are
// read from the READMEs, so the rules written there are the rules held. Each check is tried on made-up
// tables first.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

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

// One include of a file from app/src: where it is written and what it names below app/src/.
struct AppInclude {
  QString where;  // "app/src/x/y.cpp:12: "
  QString target;  // "editor/controller/c.h"
};

// The includes from app/src that the compiler sees: one inside a comment does not count.
std::vector<AppInclude> appIncludes(const QString& path, const QString& text) {
  static const QRegularExpression include(u"^[ \\t]*#[ \\t]*include[ \\t]*\"app/src/([^\"]+)\""_s,
                                          QRegularExpression::MultilineOption);
  std::vector<AppInclude> out;
  const QString code = test::splitSource(text).code;
  for (auto includes = include.globalMatch(text); includes.hasNext();) {
    const QRegularExpressionMatch match = includes.next();
    // The code keeps the directive and blanks the comment.
    if (code[text.indexOf(u'#', match.capturedStart())] != u'#') continue;
    const int line = int(text.left(match.capturedStart()).count(u'\n')) + 1;
    out.push_back({path + u':' + QString::number(line) + u": "_s, match.captured(1)});
  }
  return out;
}

// What breaks the floors in one file, a line each.
QStringList findings(const Floors& floors, const QString& path, const QString& text) {
  const QString inner = path.mid(QStringLiteral("app/src/").size());
  const QString from = folderOf(floors, inner);
  if (from.isEmpty()) return {path + u": on no floor of app/README.md"_s};
  QStringList found;
  for (const AppInclude& include : appIncludes(path, text)) {
    const QString to = folderOf(floors, include.target);
    if (to.isEmpty()) {
      found << include.where + u"includes from no floor: "_s + include.target;
    } else if (to != from && floors.at(to) >= floors.at(from)) {
      found << include.where + from + u" (floor "_s + QString::number(floors.at(from)) + u") includes "_s + to +
                   u" (floor "_s + QString::number(floors.at(to)) + u"): "_s + include.target;
    }
  }
  return found;
}

// Who may include a screen folder ("gallery/"): every screen folder for a kit, the members of the family
// for a family's home, and no other folder for a screen of its own.
struct ScreenFamilies {
  std::set<QString> kits;
  std::map<QString, std::set<QString>> members;  // a family's home to its members
};

// The section "## Kits and families" of the screens README: rows "| `kit_a/`, `kit_b/` | every screen
// folder |" name kits, rows "| `library/` | `gallery/`, `palette/` |" a home and its family.
ScreenFamilies familiesOf(const QString& readme) {
  static const QRegularExpression row(u"^\\|([^|]*)\\|([^|]*)\\|"_s, QRegularExpression::MultilineOption);
  static const QRegularExpression folder(u"`([a-z_]+/)`"_s);
  const auto folders = [](const QString& cell) {
    std::set<QString> names;
    for (auto found = folder.globalMatch(cell); found.hasNext();) names.insert(found.next().captured(1));
    return names;
  };
  const qsizetype start = readme.indexOf(u"\n## Kits and families\n"_s);
  if (start < 0) return {};
  const qsizetype end = readme.indexOf(u"\n## "_s, start + 1);
  ScreenFamilies families;
  for (auto rows = row.globalMatch(readme.mid(start, end < 0 ? -1 : end - start)); rows.hasNext();) {
    const QRegularExpressionMatch match = rows.next();
    const std::set<QString> homes = folders(match.captured(1));
    if (match.captured(2).trimmed() == u"every screen folder"_s) {
      families.kits.insert(homes.begin(), homes.end());
      continue;
    }
    for (const QString& home : homes) families.members[home].merge(folders(match.captured(2)));
  }
  return families;
}

// What breaks the screen families in one file under app/src/screens/, a line each.
QStringList familyFindings(const ScreenFamilies& families, const QString& path, const QString& text) {
  static const QRegularExpression screenFolder(u"^screens/([a-z_]+/)"_s);
  const QRegularExpressionMatch own = screenFolder.match(path.mid(QStringLiteral("app/src/").size()));
  if (!own.hasMatch()) return {};
  const QString from = own.captured(1);
  QStringList found;
  for (const AppInclude& include : appIncludes(path, text)) {
    const QRegularExpressionMatch named = screenFolder.match(include.target);
    if (!named.hasMatch()) continue;
    const QString to = named.captured(1);
    if (to == from || families.kits.count(to) != 0) continue;
    const auto family = families.members.find(to);
    if (family != families.members.end() && family->second.count(from) != 0) continue;
    found << include.where + u"screens/"_s + from + u" includes screens/"_s + to +
                 u", neither a kit nor the home of one of its families: "_s + include.target;
  }
  return found;
}

QString readme(const char* path) {
  QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/") + QString::fromUtf8(path));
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
  const Floors floors = floorsOf(readme("app/README.md"));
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

TEST(IncludeFloorsTest, TheScreenFamiliesFindWhatTheyAreFor) {
  const ScreenFamilies families = familiesOf(
      u"## Folders\n| `kit_x/` | every screen folder |\n\n## Kits and families\n\n| home | members |\n"
      "| --- | --- |\n| `kit_a/`, `kit_b/` | every screen folder |\n| `home/` | `member/`, `both/` |\n"
      "| `second/` | `both/` |\n\n## Tests\n| `other/` | `member/` |\n"_s);
  EXPECT_EQ(families.kits, (std::set<QString>{u"kit_a/"_s, u"kit_b/"_s}));
  EXPECT_EQ(families.members, (std::map<QString, std::set<QString>>{
                                  {u"home/"_s, {u"member/"_s, u"both/"_s}}, {u"second/"_s, {u"both/"_s}}}));
  struct Case {
    const char* path;
    const char* source;
    int found;
  };
  const Case cases[] = {
      {"app/src/screens/member/m.cpp", "#include \"app/src/screens/member/n.h\"", 0},
      {"app/src/screens/member/m.cpp", "#include \"app/src/screens/kit_a/k.h\"\n#include \"app/src/screens/home/h.h\"", 0},
      {"app/src/screens/lone/l.cpp", "#include \"app/src/screens/kit_b/k.h\"\n#include \"app/src/editor/e.h\"", 0},
      {"app/src/screens/kit_a/k.cpp", "#include \"app/src/screens/kit_b/k.h\"", 0},
      {"app/src/screens/both/b.cpp", "#include \"app/src/screens/home/h.h\"\n#include \"app/src/screens/second/s.h\"", 0},
      // A planted include into a screen of no family the includer belongs to.
      {"app/src/screens/lone/l.cpp", "#include \"app/src/screens/member/m.h\"", 1},
      {"app/src/screens/member/m.cpp", "#include \"app/src/screens/both/b.h\"", 1},  // members are apart
      {"app/src/screens/home/h.cpp", "#include \"app/src/screens/member/m.h\"", 1},  // a home stays below
      {"app/src/screens/member/m.cpp", "#include \"app/src/screens/second/s.h\"", 1},
      {"app/src/screens/kit_a/k.cpp", "#include \"app/src/screens/home/h.h\"", 1},
      {"app/src/screens/lone/l.cpp", "// #include \"app/src/screens/member/m.h\"", 0},
      {"app/src/editor/e.cpp", "#include \"app/src/screens/member/m.h\"", 0},  // the floors' business
  };
  for (const Case& c : cases) {
    const QStringList found = familyFindings(families, QString::fromUtf8(c.path), QString::fromUtf8(c.source));
    EXPECT_EQ(found.size(), c.found) << c.path << "\n" << c.source << "\n" << found.join(u'\n').toStdString();
  }
}

TEST(IncludeFloorsTest, ScreensIncludeOnlyKitsAndTheirFamilies) {
  const ScreenFamilies families = familiesOf(readme("app/src/screens/README.md"));
  ASSERT_FALSE(families.kits.empty()) << "app/src/screens/README.md names no kits";
  std::set<QString> named = families.kits;
  for (const auto& [home, members] : families.members) {
    named.insert(home);
    named.insert(members.begin(), members.end());
  }
  for (const QString& folder : named) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUORVEL_SOURCE_DIR "/app/src/screens/") + folder))
        << "app/src/screens/README.md names a folder that does not exist: " << folder.toStdString();
  }
  QStringList found;
  for (const test::SourceFile& file : test::sourceFilesUnder(u"app/src/screens"_s)) {
    found << familyFindings(families, file.path, file.text);
  }
  EXPECT_TRUE(found.isEmpty()) << "Includes between screen folders outside the kits and families "
                                  "(app/src/screens/README.md):\n"
                               << found.join(u'\n').toStdString();
}

}  // namespace include_floors_test
}  // namespace quorvel
