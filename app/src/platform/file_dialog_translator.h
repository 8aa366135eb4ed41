#pragma once
// Vietnamese for the few texts Qt's own file dialog makes while it runs, which FileDialogWords cannot set
// beforehand: the question before a file is replaced and its Yes and No buttons, the warning that a typed
// file does not exist, and the accept button's "Open" while the typed name is a folder. Qt looks these up
// through the application's translators; every other text passes through untouched.

#include <QTranslator>

namespace quorvel {

class FileDialogTranslator : public QTranslator {
 public:
  // Installs one translator on the running application, the first time it is called while that application
  // lives. Call it before the dialog is built: the change of language Qt announces on installing is
  // dropped, since Qt's own widgets answer it by going back to their English words.
  static void installOnce();

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }

 private:
  explicit FileDialogTranslator(QObject* parent) : QTranslator(parent) {}
};

}  // namespace quorvel
