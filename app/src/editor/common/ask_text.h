#pragma once
// The prompt that asks for one line of text (a name for a layer, a part, a tag, a variant or a
// milestone, pasted colour codes): a dialog over the dimmed page with a title, the field and the buttons
// "Huỷ" and the confirm button. The entry is trimmed before it is checked or returned; an empty entry
// is refused with "Không được để trống" unless the validator's own error text takes its place. "Huỷ",
// Escape and a press outside the dialog cancel. The answer comes through the future: nothing waits.

#include <functional>
#include <optional>

#include <QString>

#include "app/src/async/future.h"

class QWidget;

namespace quorvel {

struct AskTextOptions {
  QString confirm = QStringLiteral("Lưu");  // the confirm button's label
  QString hint;                             // shown in the empty field
  QString initial;                          // the field's text at first
  // The error text for a trimmed entry, or none when it is acceptable.
  std::function<std::optional<QString>(const QString& text)> validate;
};

inline const QString kAskTextEmptyError = QStringLiteral("Không được để trống");

// Opens the prompt over the window of context. Completes with the trimmed text once accepted, or with
// none when cancelled; at once with none when context is null.
Future<std::optional<QString>> askText(QWidget* context, const QString& title, AskTextOptions options = {});

}  // namespace quorvel
