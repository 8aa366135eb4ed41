// One builder for scroll areas: outside design/src/widgets/qv_scroll_area.* no code makes a QScrollArea or
// derives from one. Every page, panel and strip scrolls in a QvScrollArea (or a class derived from it),
// which is never a keyboard stop of its own. The rule is tried on made-up sources first, so a tree that
// passes is known to be looked at.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/tests/support/source_tree.h"

namespace quorvel {
namespace scroll_builder_test {

using namespace Qt::StringLiterals;

const QString kBuilder = u"design/src/widgets/qv_scroll_area."_s;

// What the rule finds in one file, a line each: "path:line: text".
QStringList findings(const QString& path, const QString& text) {
  // A construction (new, a base initialiser, a local) or a base class: QScrollArea after "new", before
  // "(" or "{" or a local's name, or named after "public", "protected" or "private".
  static const QRegularExpression built(
      u"\\bnew\\s+QScrollArea\\b|\\bQScrollArea\\s*[({]|\\b(?:public|protected|private)\\s+QScrollArea\\b|"
      u"\\bQScrollArea\\s+\\w+\\s*[({;]"_s);
  const test::SplitSource split = test::splitSource(text);
  QStringList found;
  for (auto match = built.globalMatch(split.code); match.hasNext();) {
    const QRegularExpressionMatch hit = match.next();
    const int line = int(split.code.left(hit.capturedStart()).count(u'\n')) + 1;
    found << path + u':' + QString::number(line) + u": "_s + hit.captured().simplified();
  }
  return found;
}

TEST(ScrollBuilderTest, TheRuleFindsWhatItIsFor) {
  struct Case {
    const char* source;
    int found;  // findings expected
  };
  const Case cases[] = {
      {"auto* scroll = new QScrollArea;", 1},
      {"auto* scroll = new QScrollArea(parent);", 1},
      {"scroll_ = new QScrollArea {};", 1},
      {"class Frame final : public QScrollArea {", 1},
      {"struct Frame : private QScrollArea {};", 1},
      {"Grid::Grid(QWidget* parent) : QScrollArea(parent) {}", 1},
      {"QScrollArea scroll;", 1},
      {"QScrollArea local(parent);", 1},
      {"auto* a = new QScrollArea;\nauto* b = new QScrollArea(this);", 2},
      // Not a construction: pointers, casts, lookups, members, comments and texts.
      {"QScrollArea* scroll = verticalScroll();", 0},
      {"auto* scroll = qobject_cast<QScrollArea*>(up);", 0},
      {"findChildren<QScrollArea*>();", 0},
      {"QScrollArea::wheelEvent(event);", 0},
      {"class QScrollArea;", 0},
      {"auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);", 0},
      {"class Strip : public QvScrollArea {", 0},
      {"// a new QScrollArea(parent) would take Tab", 0},
      {"const char* s = \"new QScrollArea\";", 0},
  };
  for (const Case& c : cases) {
    const QStringList found = findings(u"x.cpp"_s, QString::fromUtf8(c.source));
    EXPECT_EQ(found.size(), c.found) << c.source << "\n" << found.join(u'\n').toStdString();
  }
  EXPECT_EQ(findings(u"x.cpp"_s, u"int a;\n\nauto* s = new QScrollArea(this);"_s),
            QStringList{u"x.cpp:3: new QScrollArea"_s});
}

TEST(ScrollBuilderTest, EveryScrollAreaComesFromTheOneBuilder) {
  QStringList found;
  int files = 0;
  bool builderSeen = false;
  for (const QString& folder : {u"app/src"_s, u"design/src"_s}) {
    for (const test::SourceFile& file : test::sourceFilesUnder(folder)) {
      ++files;
      if (file.path.startsWith(kBuilder)) {
        builderSeen = !findings(file.path, file.text).isEmpty();
        continue;
      }
      found << findings(file.path, file.text);
    }
  }
  EXPECT_GT(files, 200) << "the sources were not found";
  EXPECT_TRUE(builderSeen) << "the builder itself makes its scroll area, so the rule does see one";
  EXPECT_TRUE(found.isEmpty()) << "Build scroll areas as a QvScrollArea (design/src/widgets/qv_scroll_area.h) "
                                  "or a class derived from it, never a Tab stop of their own:\n"
                               << found.join(u'\n').toStdString();
}

}  // namespace scroll_builder_test
}  // namespace quorvel
