#pragma once
// Vietnamese words for Qt's own file dialog. Linux shows it when no platform theme supplies a native
// dialog, and Qt ships no Vietnamese translation of it: without these, a Vietnamese application would ask
// "Look in", "File name" and "Cancel". The texts Qt makes while the dialog runs (its questions and
// warnings) come from the Vietnamese catalogue of Qt's texts (qt_catalogue.h), which says the same words
// as these, so a later change of language leaves the dialog as it was.

class QFileDialog;
class QString;

namespace quorvel {

class FileDialogWords {
 public:
  FileDialogWords() = delete;

  static const char* const kLookIn;
  static const char* const kFileName;
  static const char* const kFileType;
  static const char* const kOpen;
  static const char* const kCancel;
  static const char* const kOpenTitle;
  static const char* const kSaveTitle;

  // Gives the dialog its Vietnamese title, labels, button texts, column names, tooltips and context menu
  // items; its accept button reads acceptText. Call it after the accept mode is set, before the dialog is
  // shown. Parts of the dialog that this Qt does not have are left alone.
  static void apply(QFileDialog& dialog, const QString& acceptText);
};

}  // namespace quorvel
