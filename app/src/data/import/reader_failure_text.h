#pragma once
// Why a file was refused by the reader it went through (a picture decoder, a palette reader), in
// Vietnamese for the window. The readers word their refusals in English, and those texts are a contract
// (callers match them by substring), so they are mapped here, in one table, rather than changed; the
// reader's own text goes to the log.

#include <exception>

#include <QString>

namespace quorvel {

// The reason in Vietnamese, starting in lower case so that callers put it after their own words
// ("Không đọc được a.gpl: thiếu dòng đầu “GIMP Palette”"). A failed file operation keeps its own wording
// (fileFailureText); a reader's message the table does not know gets a general reason for its format,
// never the English text. Logs fileName with the error's full text (qWarning).
QString readerFailureText(const std::exception_ptr& error, const QString& fileName);

}  // namespace quorvel
