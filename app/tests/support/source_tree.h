#pragma once
// The application's own source files as text, for the tests that hold the tree to its rules (no literal
// route outside routing, no include running up a floor). C++ text is split into its code and its string
// literals, so a rule looks at what the compiler sees, never at comments.

#include <vector>

#include <QString>

namespace quorvel::test {

struct SourceFile {
  QString path;  // from the repository root: "app/src/routing/locations.cpp"
  QString text;
};

// Every .h and .cpp file under the folder (from the repository root), sorted by path.
std::vector<SourceFile> sourceFilesUnder(const QString& folder);

struct SourceLiteral {
  int line = 0;  // 1-based
  QString text;  // between the quotes, escapes as written
};

struct SplitSource {
  // The text with comments and the insides of string and character literals blanked out; lines kept.
  QString code;
  // The string literals in order, raw strings included.
  std::vector<SourceLiteral> literals;
};

SplitSource splitSource(const QString& text);

}  // namespace quorvel::test
