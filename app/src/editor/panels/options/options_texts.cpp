/*
 * Turns editor state into the texts and lists the options widgets show, without keeping state of
 * its own. The functions depend only on their arguments, apart from the shortcut captions in
 * gestureText(). Frame numbers come in counted from zero and are shown from one.
 */
#include "app/src/editor/panels/options/options_texts.h"

#include <cstdlib>

#include "app/src/commands/shortcut_table.h"

namespace quorvel {

// Tools not listed fall to the default, so a new drawing tool has no ink control until it is added
// here.
bool OptionsTexts::showsInk(EditorTool tool) {
  switch (tool) {
    case EditorTool::pencil:
    case EditorTool::fill:
    case EditorTool::line:
    case EditorTool::rect:
    case EditorTool::ellipse:
      return true;
    default:
      return false;
  }
}

std::vector<EditorFlag> OptionsTexts::chipFlags(EditorTool tool) {
  std::vector<EditorFlag> flags{EditorFlag::symmetryX,    EditorFlag::symmetryY, EditorFlag::grid,
                                EditorFlag::onion,        EditorFlag::pixelPerfect, EditorFlag::dither};
  // The extra flag must stay at the end: OptionsBar matches chips to flags by position and relies
  // on the shorter list being the start of this one.
  if (tool == EditorTool::rect || tool == EditorTool::ellipse) flags.push_back(EditorFlag::shapeFilled);
  return flags;
}

// Decides the order of the ink segments. The static list is built once, so the returned reference
// stays valid for callers that loop over it.
const std::vector<Ink>& OptionsTexts::inkOrder() {
  static const std::vector<Ink> order{Ink::normal, Ink::shade, Ink::light, Ink::alphaLock};
  return order;
}

QString OptionsTexts::inkLabel(Ink ink) {
  switch (ink) {
    case Ink::normal:
      return QStringLiteral("Thường");
    case Ink::shade:
      return QStringLiteral("Đổ bóng");
    case Ink::light:
      return QStringLiteral("Ánh sáng");
    case Ink::alphaLock:
      return QStringLiteral("Khoá alpha");
  }
  // Reached only by a number outside the four inks; the switch has no default, so compilers can
  // warn when a new ink is not handled.
  return {};
}

QString OptionsTexts::hint(EditorTool tool, Ink ink) {
  // The two part tools come before the ink, so pivot with the shade ink still shows the pivot
  // text.
  if (tool == EditorTool::pivot) return QStringLiteral("Điểm khớp: chạm canvas để đặt điểm xoay của lớp");
  if (tool == EditorTool::partMove) return QStringLiteral("Di chuyển bộ phận: kéo hoặc mũi tên 1 px, chỉ khung này");
  switch (ink) {
    case Ink::normal:
      return QStringLiteral("Ink thường: tô đè màu đang chọn");
    case Ink::shade:
      return QStringLiteral("Đổ bóng: tô lên pixel có sẵn để dịch 1 bậc trong dải màu");
    case Ink::alphaLock:
      return QStringLiteral("Khoá alpha: chỉ tô lên pixel đã có màu, không tràn ra nền");
    case Ink::light:
      return QStringLiteral("Ánh sáng: tô lên khối màu, mặt hướng về nguồn sáng sáng lên, mặt khuất tối đi");
  }
  return {};
}

// Gives "+3" for 3, "0" without a sign for zero, and "−3" for -3, with the true minus sign U+2212
// in place of the hyphen.
QString OptionsTexts::signedNumber(int value) {
  if (value > 0) return QLatin1Char('+') + QString::number(value);
  if (value == 0) return QStringLiteral("0");
  // The magnitude as a 64-bit number: the most negative int has no positive counterpart.
  return QChar(0x2212) + QString::number(std::llabs(static_cast<long long>(value)));
}

// Frame 0 with the offset (2, -1) reads "Offset khung 1: +2, −1".
QString OptionsTexts::offsetText(int frame, PixelPoint offset) {
  return QStringLiteral("Offset khung ") + QString::number(frame + 1) + QStringLiteral(": ") + signedNumber(offset.x) +
         QStringLiteral(", ") + signedNumber(offset.y);
}

QString OptionsTexts::pivotText(const std::optional<PixelPoint>& pivot) {
  if (!pivot) return QStringLiteral("Chưa có điểm khớp");
  return QStringLiteral("Khớp ") + QString::number(pivot->x) + QStringLiteral(", ") + QString::number(pivot->y);
}

// Cell (3, 5) without an owner reads "x 3 · y 5". An owner adds a third part, and an empty
// optional leaves out its separator as well.
QString OptionsTexts::coordText(const std::optional<PixelPoint>& cell, const std::optional<QString>& owner) {
  if (!cell) return QStringLiteral("x – · y –");
  QString text = QStringLiteral("x ") + QString::number(cell->x) + QStringLiteral(" · y ") + QString::number(cell->y);
  if (owner) text += QStringLiteral(" · ") + *owner;
  return text;
}

// Frame 0 of 4 reads "khung 1/4"; the total is already a count and is shown as it is.
QString OptionsTexts::layerText(int frame, int frames, const QString& layer, bool locked) {
  QString text = QStringLiteral("khung ") + QString::number(frame + 1) + QLatin1Char('/') + QString::number(frames) +
                 QStringLiteral(" · lớp ") + layer;
  if (locked) text += QStringLiteral(" (khoá)");
  return text;
}

QString OptionsTexts::gestureText(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::iOS:
      return QStringLiteral("Chạm đúp Pencil: Bút ↔ Tẩy  ·  Chạm 2 ngón: Hoàn tác  ·  Giữ 1 ngón: Hút màu");
    case TargetPlatform::android:
      return QStringLiteral("Nút S Pen: Hút màu  ·  Chạm 2 ngón: Hoàn tác  ·  Giữ 1 ngón: Hút màu");
    default: {
      const KeyNotation notation = keyNotationOf(platform);
      // The chord has no real key, only Alt, because just the caption of its modifier is wanted,
      // written in the platform's notation.
      const QString pickerHold = KeyChord::plain(Qt::Key_unknown, /*alt=*/true).modifiersCaption(notation);
      // The undo keys come from commandHint() and not from fixed text, so they too follow the
      // notation.
      return QStringLiteral("Đầu tẩy: Tẩy  ·  Space: Kéo canvas  ·  Giữ ") + pickerHold +
             QStringLiteral(": Hút màu  ·  ") + commandHint(EditorCommand::undo, notation) + QStringLiteral(": Hoàn tác");
    }
  }
}

}  // namespace quorvel
