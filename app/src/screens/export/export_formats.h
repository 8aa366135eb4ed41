#pragma once
// The export screen's formats as one table: a row per format with its label, the hint of what it
// produces, and the function that produces the file. Producing renders and encodes, so it runs on a
// worker over a snapshot of the document, never on the live one.

#include <array>
#include <string>

#include <QByteArray>
#include <QString>

#include "app/src/screens/export/export_choices.h"

namespace quorvel {

class PixelDocument;

// One file for the export sink: its name and its bytes.
struct ExportProduct {
  QString fileName;
  QByteArray bytes;
};

struct ExportFormatRow {
  ExportFormat id;
  const char* label;      // the option's title
  const char* fileTypes;  // the short hint at the right of the option
  // The file for the document under its name. Every refusal is an exception with the text to show.
  ExportProduct (*produce)(const PixelDocument& document, const ExportChoices& choices, const QString& name);
};

class ExportFormats {
 public:
  ExportFormats() = delete;

  static const std::array<ExportFormatRow, 4>& rows();
  static const ExportFormatRow& of(ExportFormat format);
  static QString label(ExportFormat format);
  static QString scopeLabel(PartsScope scope);

  // The chosen format's file, its names (and those of its entries) starting with ExportNames::safe of
  // name. Running out of memory becomes the StateError "Không đủ bộ nhớ để xuất", like every other
  // refusal, so no failure is ever told apart from the others by its type.
  static ExportProduct produce(const PixelDocument& document, const ExportChoices& choices, const QString& name);
};

}  // namespace quorvel
