#include "app/src/platform/file_dialog_translator.h"

#include <cstring>

#include <QCoreApplication>
#include <QEvent>

namespace quorvel {

namespace {

// Qt 6's source texts, by the context that asks for them.
struct Translation {
  const char* context;
  const char* source;
  const char* vietnamese;
};

const Translation kTranslations[] = {
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 đã có.\nBạn có muốn thay thế tệp này không?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nKhông tìm thấy tệp.\nHãy kiểm tra lại tên tệp."},
    {"QFileDialog", "&Open", "Mở"},
    // The side list's entry for the whole file system.
    {"QFileSystemModel", "Computer", "Máy tính"},
    // The standard buttons of the question.
    {"QPlatformTheme", "&Yes", "Có"},
    {"QPlatformTheme", "&No", "Không"},
};

}  // namespace

void FileDialogTranslator::installOnce() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<FileDialogTranslator*>(QString(), Qt::FindDirectChildrenOnly)) return;
  QCoreApplication::installTranslator(new FileDialogTranslator(app));
  // Installing announces a change of language to every widget, queued; none of ours reads a translation,
  // and Qt's own (the file list's columns and menus among them) would answer with their English words.
  QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
}

QString FileDialogTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                        int n) const {
  Q_UNUSED(disambiguation);
  Q_UNUSED(n);
  if (!context || !sourceText) return QString();
  for (const Translation& translation : kTranslations) {
    if (std::strcmp(context, translation.context) == 0 && std::strcmp(sourceText, translation.source) == 0) {
      return QString::fromUtf8(translation.vietnamese);
    }
  }
  return QString();
}

}  // namespace quorvel
