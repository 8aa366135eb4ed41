#pragma once
// Why a file was refused by the reader it went through (a picture decoder, a palette reader), in
// Vietnamese for the window. The readers word their refusals in English, a text that may quote the file
// itself, and tag each with its kind (ReadFailure): the reason is chosen by the kind and the format, in
// one table, never by the words; the reader's own text goes to the log.

#include <exception>

#include <QString>

namespace quorvel {

// The reason in Vietnamese, starting in lower case so that callers put it after their own words
// ("Không đọc được a.gpl: thiếu dòng đầu “GIMP Palette”"). A failed file operation keeps its own wording
// (fileFailureText); a reader's message the table does not know gets a general reason for its format,
// never the English text. Logs fileName with the error's full text (qWarning).
QString readerFailureText(const std::exception_ptr& error, const QString& fileName);

}  // namespace quorvel
