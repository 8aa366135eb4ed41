#pragma once
// The colour-code field of the palette screen: a monospaced field keyed "palette-hex" that accepts only
// "#" and hex digits, at most 7 characters. Enter trims the text and reads it as a colour code: a good
// one goes to the submit action and clears the error, anything else shows "Mã màu dạng #rrggbb" and
// changes nothing. Given another colour (or palette or index), it starts again from that colour's code.

#include <functional>

#include <QString>
#include <QWidget>

#include "core/src/model/rgba.h"

class QvTextField;

namespace quorvel {

class HexField : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kKey = QStringLiteral("palette-hex");
  static inline const QString kError = QStringLiteral("Mã màu dạng #rrggbb");
  static constexpr int kMaxLength = 7;

  explicit HexField(QWidget* parent = nullptr);

  // identity: what the shown code belongs to (palette, index, colour); a new identity resets the text
  // to the colour's code and drops the error.
  void showColor(const QString& identity, Color color, std::function<void(Color)> onSubmit);
  QvTextField* field() const { return field_; }

 private:
  void submit(const QString& text);

  QvTextField* field_ = nullptr;
  QString identity_;
  std::function<void(Color)> onSubmit_;
};

}  // namespace quorvel
