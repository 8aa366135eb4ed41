/*
 * Builds the text prompt inside a window overlay and delivers its outcome through a future. The
 * buttons, the field's own submit, Escape and a press outside all end in one finish callback,
 * which resolves the promise and then closes the overlay. Typed text gets there only through
 * submit(), which holds back a refused entry and leaves the prompt open.
 */
#include "app/src/editor/common/ask_text.h"

#include <memory>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/src/editor/common/window_overlay.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

namespace {

// Serves both as the prompt's minimum width and as the width given to the overlay, so a short
// title does not narrow the dialog.
constexpr int kMaxWidth = 420;

// The dialog's content; it lives exactly as long as the prompt is open.
class TextPrompt : public QWidget {
 public:
  // finish receives the accepted text, or none for a cancel; closing the overlay is its job, not
  // the prompt's.
  TextPrompt(const QString& title, const AskTextOptions& options, std::function<void(std::optional<QString>)> finish)
      : validate_(options.validate), finish_(std::move(finish)) {
    setObjectName(QStringLiteral("ask-text-dialog"));
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* heading = new QvStyledText(title, QvType::titleSmall());
    heading->setHeading(true);
    rows->addWidget(heading);
    rows->addSpacing(14);
    field_ = new QvTextField;
    field_->setHint(options.hint);
    field_->setMono(false);
    field_->setFontWeight(400);
    field_->setFieldKey(QStringLiteral("ask-text"));
    field_->editor()->setText(options.initial);
    field_->setOnSubmitted([this](const QString&) { submit(); });
    rows->addWidget(field_);
    rows->addSpacing(18);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    auto* cancel = new QvButton(QStringLiteral("Huỷ"), QvButtonVariant::secondary, QvButtonSize::regular);
    cancel->setObjectName(QStringLiteral("ask-cancel"));
    cancel->setOnPressed([this] { finish_(std::nullopt); });
    auto* confirm = new QvButton(options.confirm, QvButtonVariant::primary, QvButtonSize::regular);
    confirm->setObjectName(QStringLiteral("ask-confirm"));
    confirm->setOnPressed([this] { submit(); });
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    rows->addLayout(buttons);

    fillWithDialogBox(this, column);
    setMinimumWidth(kMaxWidth);
  }

  void focusField() { field_->editor()->setFocus(Qt::OtherFocusReason); }

 protected:
  // Gets the keys that the focused child left unhandled. Escape counts as a cancel only without
  // modifiers; other keys take the default path.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      event->accept();
      return finish_(std::nullopt);
    }
    QWidget::keyPressEvent(event);
  }

 private:
  void submit() {
    const QString text = field_->editor()->text().trimmed();
    // The validator runs first, even on an empty entry, so its own message wins over the standard
    // one. With no validator, an entry of two spaces trims to nothing, gets kAskTextEmptyError and
    // is not delivered.
    std::optional<QString> error = validate_ ? validate_(text) : std::nullopt;
    if (!error && text.isEmpty()) error = kAskTextEmptyError;
    if (error) {
      // The entry stays as typed; the error stays until the next submit.
      field_->setErrorText(*error);
      return;
    }
    finish_(text);
  }

  std::function<std::optional<QString>(const QString&)> validate_;
  std::function<void(std::optional<QString>)> finish_;
  QvTextField* field_ = nullptr;
};

}  // namespace

Future<std::optional<QString>> askText(QWidget* context, const QString& title, AskTextOptions options) {
  using Answer = std::optional<QString>;
  if (!context) return readyFuture(Answer());
  Promise<Answer> answer;
  // The callback must exist before the overlay it closes, so it captures this shared slot, which
  // is filled once the overlay is built. The QPointer inside turns null if the overlay is
  // destroyed some other way.
  auto overlay = std::make_shared<QPointer<WindowOverlay>>();
  // The first answer closes the prompt; the widgets go on the event loop, after the call that answered.
  auto finish = [answer, overlay](Answer text) mutable {
    answer.resolve(std::move(text));
    closeOverlay(*overlay);
  };
  auto* prompt = new TextPrompt(title, options, finish);
  *overlay = new WindowOverlay(context, prompt, kMaxWidth);
  (*overlay)->setOnOutsideTap([finish]() mutable { finish(std::nullopt); });
  // Comes after the overlay is made around the prompt, so that typing can start without a click.
  prompt->focusField();
  return answer.future();
}

}  // namespace quorvel
