#pragma once
// A small rounded text button of the device layouts: 44 high, grey outline, muted label, lightly tinted
// under the pointer.

#include <functional>

#include <QString>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class PillButton final : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr int kHeight = 44;

  PillButton(const QString& label, std::function<void()> onTap, QWidget* parent = nullptr);

  const QString& label() const { return label_; }

 private:
  class Face;

  QString label_;
};

}  // namespace quorvel
