#pragma once
// The publish page's view, fed a State: a dialog over a still picture of the library with the form (own
// palettes, name, description, tags, licence and visibility, the ownership check), the preview card and
// the footer (hint, "Huỷ", the send control), or the confirmation once sent. Around a vertical hinge
// the form and the preview stand in two dialogs, one per pane. The dialog is rebuilt only when its
// arrangement, its phase or the list of palettes changes; every other state updates the widgets in
// place, so typing keeps its focus. The two text fields live as long as the view.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "app/src/data/community/library_records.h"

class QvElidedLine;
class QvSegmented;
class QvStyledText;
class QvTextField;
class QPlainTextEdit;
class QVBoxLayout;

namespace quorvel {

class PublishBackdrop;
class PublishMineCard;
class PublishOwnsCheck;
class PublishSubmit;
class PublishTagChip;

class PublishView : public QWidget {
  Q_OBJECT

 public:
  enum class HintTone { muted, sending, error };
  enum class Arrangement { hinge, wide, narrow };

  struct State {
    std::vector<MyPalette> mine;
    int picked = 0;
    QString name;  // the name field's text, as typed
    QStringList tags;
    PublishLicense license = PublishLicense::cc0;
    PublishVisibility visibility = PublishVisibility::publicly;
    bool owns = false;
    bool sending = false;
    std::optional<PublishedPalette> published;
    // Derived by the page.
    QString hint;
    HintTone hintTone = HintTone::muted;
    bool canSubmit = false;
    QStringList previewColors;  // empty: no palette, a placeholder shows
    QString previewTitle;
    QString previewMeta;
    // Callbacks must not throw: the page hands over guarded ones.
    std::function<void()> onClose;
    std::function<void(int)> onPick;
    std::function<void(const QString&)> onName;
    std::function<void(const QString&)> onToggleTag;
    std::function<void()> onToggleOwns;
    std::function<void(PublishLicense)> onLicense;
    std::function<void(PublishVisibility)> onVisibility;
    std::function<void()> onSubmit;
    std::function<void()> onAgain;
  };

  // The tag choices, in the order shown.
  static const QStringList& tagChoices();
  static constexpr int kNarrowWidth = 760;
  static constexpr int kMaxDialogWidth = 1040;
  // The single dialog's width in a window this wide: clamp(w − 24 narrow or w − 64, 0, 1040).
  static int dialogWidth(int windowWidth);

  explicit PublishView(QWidget* parent = nullptr);
  ~PublishView() override;

  void setState(State state);
  const State& state() const { return state_; }
  Arrangement arrangement() const { return arrangement_; }

  QvTextField* nameField() const { return name_; }
  QPlainTextEdit* descriptionField() const { return description_; }
  // The dialog (or, around a hinge, the form's dialog); null before the first state.
  QWidget* dialog() const { return dialog_; }
  QString hintText() const;
  QString previewTitle() const;
  QString previewMeta() const;
  PublishSubmit* submit() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Arrangement arrangementFor() const;
  void rebuild();
  void sync();
  QWidget* dialogBox(bool header, QWidget* body);
  QWidget* header();
  QWidget* form(bool compact);
  QWidget* previewCard();
  QWidget* footer(bool compact);
  QWidget* done();

  State state_;
  bool built_ = false;
  Arrangement arrangement_ = Arrangement::wide;
  bool builtPublished_ = false;
  QStringList builtMine_;
  QStringList builtColors_;

  PublishBackdrop* backdrop_ = nullptr;
  QVBoxLayout* layer_ = nullptr;
  QWidget* body_ = nullptr;
  QvTextField* name_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  bool applyingName_ = false;

  QPointer<QWidget> dialog_;
  std::vector<QPointer<PublishMineCard>> mineCards_;
  std::vector<QPointer<PublishTagChip>> tagChips_;
  QPointer<QvSegmented> license_;
  QPointer<QvSegmented> visibility_;
  QPointer<PublishOwnsCheck> owns_;
  QPointer<QWidget> swatchHolder_;
  QPointer<QvElidedLine> previewTitle_;
  QPointer<QvElidedLine> previewMeta_;
  QPointer<QvStyledText> hint_;
  QPointer<PublishSubmit> submit_;
};

}  // namespace quorvel
