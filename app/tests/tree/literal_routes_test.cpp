// Typed routes everywhere: outside app/src/routing/ no code writes a route path, builds a query by hand
// or spells a navigation key. Paths come from Locations, keys from ScreenIds::navKey; comments may name
// routes freely. The check is tried on made-up sources first, so a tree that passes is known to be looked at.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "app/src/routing/route_table.h"
#include "app/src/routing/screens.h"
#include "app/tests/support/source_tree.h"

namespace quorvel {
namespace literal_routes_test {

using namespace Qt::StringLiterals;

// Every path a location can start with, but "/" (the splash), which is also a key cap and a separator.
const QSet<QString>& routePaths() {
  static const QSet<QString> paths = [] {
    QSet<QString> all{RouteTable::kPhoneProjectPath, RouteTable::kTrashPath};
    for (const ScreenSpec& spec : Screens::all()) {
      if (spec.path != u"/"_s) all.insert(spec.path);
    }
    return all;
  }();
  return paths;
}

// What the rules find in one file, a line each: "path:line: what: text".
QStringList findings(const QString& path, const QString& text) {
  static const QRegularExpression queryItem(u"[?&][A-Za-z][A-Za-z0-9_-]*="_s);
  static const QRegularExpression queryCode(u"\\bQUrlQuery\\b|\\bwithQuery\\s*\\("_s);
  const test::SplitSource split = test::splitSource(text);
  QStringList found;
  const auto report = [&](int line, const QString& what, const QString& literal) {
    found << path + u':' + QString::number(line) + u": "_s + what + u": "_s + literal;
  };
  for (const test::SourceLiteral& literal : split.literals) {
    const QString beforeQuery = literal.text.section(u'?', 0, 0);
    if (routePaths().contains(beforeQuery)) {
      report(literal.line, u"a route path written out"_s, literal.text);
    } else if (queryItem.match(literal.text).hasMatch()) {
      report(literal.line, u"a query built by hand"_s, literal.text);
    } else if (literal.text.startsWith(u"nav-"_s)) {
      report(literal.line, u"a navigation key spelt out"_s, literal.text);
    }
  }
  for (auto match = queryCode.globalMatch(split.code); match.hasNext();) {
    const QRegularExpressionMatch hit = match.next();
    const int line = int(split.code.left(hit.capturedStart()).count(u'\n')) + 1;
    report(line, u"a query built by hand"_s, hit.captured());
  }
  return found;
}

TEST(LiteralRoutesTest, TheRulesFindWhatTheyAreFor) {
  struct Case {
    const char* source;
    int found;  // findings expected
  };
  const Case cases[] = {
      {R"(go("/export");)", 1},
      {R"(go(u"/fold-open"_s);)", 1},
      {R"(go(QStringLiteral("/gallery/new"));)", 1},
      {R"(router->go(route + QStringLiteral("?id=") + id);)", 1},
      {R"(const char* k = "&then=";)", 1},
      {R"(go(u"/main?id=p1"_s);)", 1},
      {R"(button->setObjectName("nav-Export");)", 1},
      {R"(Locations::withQuery(path, {{u"id"_s, id}});)", 1},
      {R"(QUrlQuery query;)", 1},
      {R"(go(R"x(/pencil)x");)", 1},
      {"go(\"/timeline\");\ngo(\"/hitbox\");", 2},
      // Not routes: comments, file names, key caps, text with an ampersand, digit separators before one.
      {R"(// the gallery ("/gallery") and "/main?id=")", 0},
      {"/* go(\"/export\") */ int x = 1;", 0},
      {R"(return root_ + QStringLiteral("/exports");)", 0},
      {R"(return folder + QStringLiteral("/library.json");)", 0},
      {R"(command("Phát / dừng", "/", C::play);)", 0},
      {R"(label("Chọn & biến đổi");)", 0},
      {R"(setObjectName(ScreenIds::navKey(ScreenIds::kExport));)", 0},
      {R"(constexpr int k = 1'000; go("/export");)", 1},
      {R"(const char c = '"'; go("/export");)", 1},
      {R"(const char* s = "a \"/export\" b";)", 0},
  };
  for (const Case& c : cases) {
    const QStringList found = findings(u"x.cpp"_s, QString::fromUtf8(c.source));
    EXPECT_EQ(found.size(), c.found) << c.source << "\n" << found.join(u'\n').toStdString();
  }
  // The line of a finding.
  EXPECT_EQ(findings(u"x.cpp"_s, u"int a;\n// \"/export\"\n\ngo(\"/export\");"_s),
            QStringList{u"x.cpp:4: a route path written out: /export"_s});
}

TEST(LiteralRoutesTest, NoRouteIsWrittenOutsideRouting) {
  QStringList found;
  int files = 0;
  for (const test::SourceFile& file : test::sourceFilesUnder(u"app/src"_s)) {
    if (file.path.startsWith(u"app/src/routing/"_s)) continue;
    ++files;
    found << findings(file.path, file.text);
  }
  EXPECT_GT(files, 100) << "the application's sources were not found";
  EXPECT_TRUE(found.isEmpty()) << "Write locations through Locations (app/src/routing/locations.h) and keys "
                                  "through ScreenIds::navKey:\n"
                               << found.join(u'\n').toStdString();
  // Routing itself writes them, so the check does see a tree that has some.
  QStringList inRouting;
  for (const test::SourceFile& file : test::sourceFilesUnder(u"app/src/routing"_s)) {
    inRouting << findings(file.path, file.text);
  }
  EXPECT_FALSE(inRouting.isEmpty());
}

}  // namespace literal_routes_test
}  // namespace quorvel
