#pragma once
// A large text button of the device layouts: a rounded box of the given height filling the width it is
// given, the label centred. Without a tap action it is drawn disabled and ignores input; primary (which
// wins over selected) fills it with the accent; selected tints it.

#include <functional>

#include <QColor>
#include <QString>

#include "design/src/widgets/qv_interaction.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class BigButton final : public QvTapArea {
  Q_OBJECT

 public:
  // What the face is painted with; a fill with alpha 0 paints nothing.
  struct Look {
    QColor fill;
    QColor text;
    QColor border;
    friend bool operator==(const Look&, const Look&) = default;
  };

  BigButton(const QString& label, std::function<void()> onTap, bool selected, bool primary, double height,
            QWidget* parent = nullptr);

  static Look lookOf(bool selected, bool primary, const QvInteraction& interaction);
  Look look() const { return lookOf(selected().value_or(false), primary_, interaction()); }

  void setButtonSelected(bool selected);
  void setPrimary(bool primary);
  // Also the accessibility label.
  void setLabel(const QString& label);
  const QString& label() const { return label_; }

 private:
  class Face;

  QString label_;
  bool primary_;
  Face* face_;
};

}  // namespace quorvel
