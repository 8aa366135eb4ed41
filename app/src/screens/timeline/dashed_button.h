#pragma once
// The dashed outline button of the timeline grid ("+ Tag", "+"): a label in a dashed rounded box.

#include <functional>

#include <QString>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class DashedButton final : public QvTapArea {
  Q_OBJECT

 public:
  // semantics: the accessibility label, the label when empty.
  DashedButton(const QString& label, const QString& semantics, QSize size, std::function<void()> onTap,
               QWidget* parent = nullptr);

  const QString& label() const { return label_; }

 private:
  class Face;
  QString label_;
};

}  // namespace quorvel
