/*
 * Collects C++ files from disk as text and, separately, scans such text once from left to right to
 * part code from literals. At each position the scanner recognises a comment, a raw string or a
 * quoted literal and jumps past the whole of it, so a // inside a string starts no comment and a
 * quote inside a comment opens no string. The two functions share no state.
 */
#include "app/tests/support/source_tree.h"

#include <algorithm>
#include <filesystem>

#include <QFile>

namespace quorvel::test {

std::vector<SourceFile> sourceFilesUnder(const QString& folder) {
  namespace fs = std::filesystem;
  const fs::path root(QUORVEL_SOURCE_DIR);
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder.toStdString())) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) continue;
    // The path is made relative to the root with forward slashes, so it compares alike on every
    // platform.
    files.push_back({QString::fromStdString(path.lexically_relative(root).generic_string()),
                     QString::fromUtf8(file.readAll())});
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

namespace {

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Whether the quote at `quote` opens a raw string: an R prefix (after u8, u, U or L, or alone) that
// starts its token.
bool opensRawString(const QString& text, qsizetype quote) {
  if (quote == 0 || text[quote - 1] != u'R') return false;
  qsizetype start = quote - 1;
  if (start >= 2 && text.mid(start - 2, 2) == u"u8") {
    start -= 2;
  } else if (start >= 1 && (text[start - 1] == u'u' || text[start - 1] == u'U' || text[start - 1] == u'L')) {
    start -= 1;
  }
  // In FOUR"( the U before R is taken as a prefix, but the O before it shows that R merely ends an
  // identifier, so this is false; in x = LR"( a space precedes L, so it is true.
  return start == 0 || !isIdentifierChar(text[start - 1]);
}

}  // namespace

SplitSource splitSource(const QString& text) {
  SplitSource split;
  split.code = text;
  int line = 1;
  const qsizetype size = text.size();
  // Blanks [from, to) of the code, keeping line breaks.
  const auto blank = [&](qsizetype from, qsizetype to) {
    // Blanking overwrites in place, so an offset in the code is the same offset in the text.
    for (qsizetype k = from; k < to && k < size; ++k) {
      if (text[k] != u'\n') split.code[k] = u' ';
    }
  };
  const auto linesIn = [&](qsizetype from, qsizetype to) {
    return int(std::count(text.begin() + from, text.begin() + std::min(to, size), u'\n'));
  };
  qsizetype i = 0;
  while (i < size) {
    const QChar c = text[i];
    const QChar next = i + 1 < size ? text[i + 1] : QChar();
    if (c == u'/' && next == u'/') {
      const qsizetype newline = text.indexOf(u'\n', i);
      const qsizetype end = newline == -1 ? size : newline;
      blank(i, end);
      // Stops on the line break itself, which the last branch then counts.
      i = end;
    } else if (c == u'/' && next == u'*') {
      qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      end = end == -1 ? size : end + 2;
      blank(i, end);
      line += linesIn(i, end);
      i = end;
    } else if (c == u'"' && opensRawString(text, i)) {
      const qsizetype open = text.indexOf(u'(', i);
      const QString delimiter = text.mid(i + 1, open - i - 1);
      // For R"x(a)")x" the delimiter is x and the closer )x", so the )" within is content and the
      // literal is a)".
      const QString close = u')' + delimiter + u'"';
      qsizetype end = text.indexOf(close, open);
      if (open == -1 || end == -1) end = size;
      split.literals.push_back({line, text.mid(open + 1, end - open - 1)});
      blank(i + 1, end);
      line += linesIn(i, end);
      i = end + close.size();
    } else if (c == u'"' || (c == u'\'' && !(i > 0 && text[i - 1].isDigit()))) {
      // A quote after a digit is a digit separator (1'000), not a character literal.
      qsizetype k = i + 1;
      while (k < size && text[k] != c && text[k] != u'\n') k += text[k] == u'\\' ? 2 : 1;
      if (c == u'"') split.literals.push_back({line, text.mid(i + 1, k - i - 1)});
      blank(i + 1, k);
      i = k + 1;
    } else {
      if (c == u'\n') ++line;
      ++i;
    }
  }
  return split;
}

}  // namespace quorvel::test
