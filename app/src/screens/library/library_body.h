#pragma once
// A body of the library frame: told the window's information and the hinge inside the body whenever they
// change, and laid out from them (page margins by width class, panes around a hinge).

#include <QWidget>

#include "design/src/widgets/qv_adaptive_scaffold.h"

namespace quorvel {

class LibraryBody : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual void setBodyInfo(const QvBodyInfo& info) = 0;
};

}  // namespace quorvel
