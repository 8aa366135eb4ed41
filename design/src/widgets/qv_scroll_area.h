#pragma once
// The one scroll area of the design system, which every page, panel and strip scrolls in: no frame and
// no fill of its own (the viewport and the content show what lies beneath), the content sized to the
// area, and never a keyboard stop of its own. A stock scroll area takes the focus by Tab and then shows
// nothing and does nothing with Space or Enter; this one leaves Tab to go from control to control inside
// it, scrolls the control that Tab reaches into view, and stays where it is when the focus leaves it. The
// keys that no control takes scroll the page (qv_page_keys.h); a key along a way the area does not scroll
// goes on to the page around it.

#include <QScrollArea>

class QvScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  QvScrollArea(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical, QWidget* parent = nullptr);
  ~QvScrollArea() override;

  // Takes ownership of content; its own background stays off so the area shows what lies beneath.
  void setContent(QWidget* content);

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void followFocus(QWidget* now);

  QMetaObject::Connection focusWatch_;
};
