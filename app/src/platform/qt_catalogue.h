#pragma once
// Qt's own texts in Vietnamese: the file dialog and its questions, the standard buttons of message boxes,
// the right-click menus of text fields and scroll bars. They come from the catalogue app/translations/qt_vi.ts,
// compiled and embedded at build time; the program's own words are its own strings.

class QCoreApplication;

namespace quorvel {

// Installs the catalogue on app. Call it once at start, before any widget exists: installing announces
// a change of language to every window already there, and Qt's widgets answer it by fetching their
// texts again. Returns false, with a warning, when the embedded catalogue cannot be read (Qt's texts then
// stay English).
bool installQtCatalogue(QCoreApplication& app);

}  // namespace quorvel
