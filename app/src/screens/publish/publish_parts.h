#pragma once
// The pieces of the publish dialog that keep their widget while the state changes: an own palette's
// card, a tag chip, the ownership check, the send control, the dialog box and the still picture of the
// library behind it. Each shows what it is set to and reports taps through callbacks that must not
// throw (the page hands over guarded ones).

#include <functional>

#include <QStringList>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "design/src/widgets/qv_tap_area.h"

class QVBoxLayout;

namespace quorvel {

// One of the user's palettes: its swatches and id in a box, accent-tinted when selected.
class PublishMineCard : public QvTapArea {
  Q_OBJECT

 public:
  PublishMineCard(const MyPalette& palette, std::function<void()> onTap, QWidget* parent = nullptr);
  void setChosen(bool chosen);
};

// A pill-shaped tag, toggled while the tag is chosen.
class PublishTagChip : public QvTapArea {
  Q_OBJECT

 public:
  PublishTagChip(const QString& tag, std::function<void()> onTap, QWidget* parent = nullptr);
  void setChosen(bool chosen);
};

// The confirmation that the palette is the user's own: a check box and its sentence.
class PublishOwnsCheck : public QvTapArea {
  Q_OBJECT

 public:
  explicit PublishOwnsCheck(std::function<void()> onTap, QWidget* parent = nullptr);
  void setChecked(bool checked);
};

// The send control: "Chia sẻ", or "Đang gửi…" while sending; it has no action unless it can send.
class PublishSubmit : public QvTapArea {
  Q_OBJECT

 public:
  explicit PublishSubmit(QWidget* parent = nullptr);
  // onSubmit is kept only when canSubmit; accent while it can send or is sending, muted otherwise.
  void setSendState(bool canSubmit, bool sending, std::function<void()> onSubmit);
  QString label() const { return sending_ ? QStringLiteral("Đang gửi…") : QStringLiteral("Chia sẻ"); }

 private:
  bool accent_ = false;
  bool sending_ = false;
};

// The amber badge of a sent palette: a dot and its state in the 12 px monospaced style.
class PublishBadge : public QWidget {
  Q_OBJECT

 public:
  explicit PublishBadge(const QString& text, QWidget* parent = nullptr);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

// The dialog's box: page tone, a one-pixel border, radius 14 and a soft shadow; a column of its parts.
class PublishDialogBox : public QWidget {
  Q_OBJECT

 public:
  explicit PublishDialogBox(QWidget* parent = nullptr);
  QVBoxLayout* column() const { return column_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* column_;
};

// A still picture of the library behind the dialog: the sidebar strip from 760 px and two rows of
// empty cards, as many columns as the library would show.
class PublishBackdrop : public QWidget {
  Q_OBJECT

 public:
  explicit PublishBackdrop(QWidget* parent = nullptr);
  // Columns of cards for an available width: clamp(⌊(width − 232 − 64 + 16) / 216⌋, 1, 4).
  static int columnsFor(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
