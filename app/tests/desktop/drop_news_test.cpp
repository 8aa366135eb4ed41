// The one notice of files dropped or handed over: every file taken and every file skipped with its
// reason, later news added to earlier, and long lists cut to a count.
#include <gtest/gtest.h>

#include <functional>

#include "app/src/desktop/drop_news.h"

namespace quorvel {
namespace drop_news_test {

using namespace Qt::StringLiterals;

// Runs a table of cases, each filling a fresh DropNews through its own callback and comparing the
// whole text() with the sentence expected. The cases pin down how entries of different kinds
// combine: their order in the notice, when a failed project shows up at all, how two notices
// merge, and where a list is cut.
TEST(DropNewsTest, TheNoticeNamesEveryFileTakenAndEverySkippedWithItsReason) {
  struct Case {
    const char* title;
    // A std::function rather than a plain function pointer, because some cases capture `broken` by
    // reference; that string must therefore outlive the table.
    std::function<void(DropNews&)> news;
    QString text;
  };
  const QString broken = u"tệp .qvl hỏng hoặc không đúng định dạng"_s;
  const Case cases[] = {
      {"nothing", [](DropNews&) {}, {}},
      {"every kind, in the order of the kinds",
       [](DropNews& n) {
         // Added in the reverse of the expected order, so the text can only match if the kind, not
         // the order of the calls, decides the position.
         n.addSkipped(u"d.zip"_s);
         n.addPalette(u"c"_s, 8);
         n.setImage(u"b.png"_s);
         n.addOpened(u"a.qvl"_s);
       },
       u"Đã mở a.qvl · Nhập ảnh b.png · Đã thêm bảng màu c · 8 màu · Bỏ qua d.zip"_s},
      {"reasons after their names",
       [](DropNews& n) {
         n.addSkipped(u"big.gpl"_s, u"tệp lớn hơn 1 MB"_s);
         n.addSkipped(u"notes"_s);
       },
       u"Bỏ qua big.gpl (tệp lớn hơn 1 MB), notes"_s},
      {"failed projects alone keep their own notices",
       [&](DropNews& n) {
         // Two failures and nothing else must give an empty text, so failed projects don't count
         // as news by themselves.
         n.addFailedProject(u"x.qvl"_s, broken);
         n.addFailedProject(u"y.qvl"_s, broken);
       },
       {}},
      {"a failed project beside other news",
       [&](DropNews& n) {
         n.addFailedProject(u"x.qvl"_s, broken);
         // One opened file is enough to bring the earlier failure into the notice, listed among
         // the skipped files with its reason.
         n.addOpened(u"a.qvl"_s);
       },
       u"Đã mở a.qvl · Bỏ qua x.qvl ("_s + broken + u')'},
      {"a failed project beside another skipped file",
       [&](DropNews& n) {
         n.addFailedProject(u"x.qvl"_s, broken);
         // A skipped file has the same effect, and both share one list in the order they were
         // added: x.qvl, then d.zip.
         n.addSkipped(u"d.zip"_s);
       },
       u"Bỏ qua x.qvl ("_s + broken + u"), d.zip"_s},
      {"later news after earlier, a later picture instead of an earlier",
       [](DropNews& n) {
         DropNews first;
         first.setImage(u"b.png"_s);
         first.addSkipped(u"big.gpl"_s, u"tệp lớn hơn 1 MB"_s);
         DropNews second;
         // Merging keeps a single picture, so c.png replaces b.png, while the skipped files of
         // both notices are joined, earlier ones first.
         second.setImage(u"c.png"_s);
         second.addPalette(u"e"_s, 3);
         second.addSkipped(u"f.zip"_s);
         n.add(first);
         n.add(second);
       },
       u"Nhập ảnh c.png · Đã thêm bảng màu e · 3 màu · Bỏ qua big.gpl (tệp lớn hơn 1 MB), f.zip"_s},
      {"long lists counted past six",
       [](DropNews& n) {
         // Each kind is cut separately after six names: 8 opened leave 2 uncounted by name, 7
         // palettes leave 1, and 9 skipped leave 3.
         for (int i = 1; i <= 8; ++i) n.addOpened(QString::number(i) + u".qvl"_s);
         for (int i = 1; i <= 7; ++i) n.addPalette(QString::number(i), i);
         for (int i = 1; i <= 9; ++i) n.addSkipped(QString::number(i) + u".gpl"_s, u"tệp lớn hơn 1 MB"_s);
       },
       u"Đã mở 1.qvl, 2.qvl, 3.qvl, 4.qvl, 5.qvl, 6.qvl và 2 tệp khác · "
       u"Đã thêm bảng màu 1 · 1 màu, 2 · 2 màu, 3 · 3 màu, 4 · 4 màu, 5 · 5 màu, 6 · 6 màu và 1 bảng màu khác · "
       u"Bỏ qua 1.gpl (tệp lớn hơn 1 MB), 2.gpl (tệp lớn hơn 1 MB), 3.gpl (tệp lớn hơn 1 MB), "
       u"4.gpl (tệp lớn hơn 1 MB), 5.gpl (tệp lớn hơn 1 MB), 6.gpl (tệp lớn hơn 1 MB) và 3 tệp khác"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    DropNews news;
    c.news(news);
    // Compared as std::string so that a mismatch prints as readable text; an unset expected text
    // compares as the empty string.
    EXPECT_EQ(news.text().toStdString(), c.text.toStdString());
  }
}

}  // namespace drop_news_test
}  // namespace quorvel
