#pragma once
// The showing controls of the community pages: key–value rows, tags, price labels, star ratings and
// section headings. Each paints what it is given and holds nothing else.

#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "app/src/data/community/community_records.h"

class QvStyledText;

namespace quorvel {

// A row, 3 above and below, of the label (taking the free width) and the value. total: the label in bold
// primary body text and a mono value of 16 bold; otherwise the label in 13 px soft text.
class KeyValueRow : public QWidget {
  Q_OBJECT

 public:
  struct Content {
    QString label;
    QString value;
    bool mono = false;
    bool total = false;
    std::optional<QColor> color;  // of the value; none: primary text
  };

  explicit KeyValueRow(Content content, QWidget* parent = nullptr);

  // Shows another value in place, in the row's value style.
  void setValue(const QString& value);

 private:
  QvStyledText* value_ = nullptr;
};

// A 24 px box of corner radius 6 with the text in 12 px semi-bold mono; accent: remix purple on its tint,
// else soft text on the deep fill with the border tone.
class CommunityTag : public QWidget {
  Q_OBJECT

 public:
  CommunityTag(const QString& text, bool accent, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  bool accent_;
};

// A 26 px box with the price in 13 px bold mono: "Miễn phí" in success green on its tint for 0, else
// prefix + the money text in primary text.
class PriceLabel : public QWidget {
  Q_OBJECT

 public:
  PriceLabel(Vnd priceVnd, const QString& prefix = {}, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  // The text shown for a price.
  static QString textOf(Vnd priceVnd, const QString& prefix);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  bool free_;
};

// count stars of size, the first value lit in warning amber, the rest in the border tone; announced as
// value + " trên 5 sao" whatever the count.
class StarRating : public QWidget {
  Q_OBJECT

 public:
  StarRating(int value, double size = 14, int count = 5, QWidget* parent = nullptr);

  static QString spokenText(int value);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_;
  double size_;
  int count_;
};

// The title upper-cased in the section-label style, 10 below.
class CommunitySection : public QWidget {
  Q_OBJECT

 public:
  explicit CommunitySection(const QString& title, QWidget* parent = nullptr);
};

}  // namespace quorvel
