/*
 * Connects a monospaced text field to the colour parser and a replaceable submit action. The
 * validator and the length limit only narrow what can be typed; whether the text is a colour code
 * is decided in submit(). showColor() must run before a submit can have an effect outside the
 * field, since it supplies the action.
 */
#include "app/src/screens/palette/hex_field.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/src/base/errors.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

HexField::HexField(QWidget* parent) : QWidget(parent) {
  field_ = new QvTextField;
  field_->setMono(true);
  field_->setFieldKey(kKey);
  field_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[#0-9a-fA-F]{0,7}")), field_));
  field_->editor()->setMaxLength(kMaxLength);
  field_->setOnSubmitted([this](const QString& text) { submit(text); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(field_);
}

void HexField::showColor(const QString& identity, Color color, std::function<void(Color)> onSubmit) {
  onSubmit_ = std::move(onSubmit);
  // The action is already replaced here, so a call with an unchanged identity refreshes the
  // callback but keeps half-typed text and its error.
  if (identity == identity_) return;
  identity_ = identity;
  field_->editor()->setText(QString::fromStdString(Rgba::toHex(color)));
  field_->setErrorText(QString());
}

void HexField::submit(const QString& text) {
  Color color = 0;
  try {
    color = Rgba::parseHex(text.trimmed().toStdString());
  } catch (const FormatError&) {
    field_->setErrorText(kError);
    return;
  }
  field_->setErrorText(QString());
  // A copy: the colour given back replaces the action.
  if (const auto submitted = onSubmit_) submitted(color);
}

}  // namespace quorvel
