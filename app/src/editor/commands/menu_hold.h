#pragma once
// Keeps one page's MenuEditor in the window's holder while the page is shown and able to act, and out of
// it otherwise: the page takes the holder when it is shown (the page shown last wins), when the holder
// is left empty while it is shown, and when sync finds it able again; it lets go when it is hidden,
// unable, or destroyed. The editor screen and the tool pages that change the live document hold the
// window's menus this one way.

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvel {

class MenuEditor;
class MenuEditorHolder;

class MenuHold final : public QObject {
 public:
  // editor acts for page; both must outlive the hold (a member of the page, or of one of its members).
  // canAct answers whether the page can take the menus now (none: whenever it is shown).
  MenuHold(QWidget& page, MenuEditor& editor, std::shared_ptr<MenuEditorHolder> holder,
           std::function<bool()> canAct = {});
  ~MenuHold() override;

  // Takes or lets go of the holder as the page is now.
  void sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> page_;
  MenuEditor& editor_;
  std::shared_ptr<MenuEditorHolder> holder_;
  std::function<bool()> canAct_;
};

}  // namespace quorvel
