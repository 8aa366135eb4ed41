/*
 * Turns the icon choices into what the screen shows and exports: the icon spec, the ordered list
 * of sizes, and the captions, colours and file name. The functions keep no state of their own;
 * each works from the choices or the target passed in, so the same input gives the same answer.
 */
#include "app/src/screens/app_icon/app_icon_rules.h"

#include <QColor>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_color_swatch.h"

namespace quorvel {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); }

}  // namespace

AppIconState AppIconRules::initial() {
  AppIconState state;
  for (const IconTarget& target : IconTarget::all()) state.targets.insert(target.size);
  return state;
}

const Rows& AppIconRules::rowsOf(IconSprite sprite) {
  switch (sprite) {
    case IconSprite::knight: return SampleSprites::knightRows();
    case IconSprite::slime: return SampleSprites::slimeRows();
    case IconSprite::potion: return SampleSprites::potionRows();
    // Coin leaves the switch and meets the final return, so the function has a result on every
    // path.
    case IconSprite::coin: break;
  }
  return SampleSprites::coinRows();
}

QString AppIconRules::labelOf(IconSprite sprite) { return text(kIconSprites.label(sprite)); }

AppIconSpec AppIconRules::spec(const AppIconState& state) {
  AppIconSpec spec;
  // The buffer is dereferenced without a test, so the rows of each sprite must make a valid one.
  spec.sprite = *SampleSprites::buffer(rowsOf(state.sprite));
  spec.scale = state.scale;
  spec.background = state.background;
  spec.primary = SampleSprites::keyColor(state.primary);
  spec.secondary = SampleSprites::keyColor(state.secondary);
  spec.outline = state.outline;
  spec.outlineColor = kOutlineColor;
  spec.mask = state.mask;
  return spec;
}

std::vector<IconTarget> AppIconRules::chosenTargets(const AppIconState& state) {
  std::vector<IconTarget> chosen;
  for (const IconTarget& target : IconTarget::all()) {
    // Walking the table rather than the set gives table order and skips a size the table does not
    // have.
    if (state.targets.contains(target.size)) chosen.push_back(target);
  }
  return chosen;
}

QString AppIconRules::exportLabel(const AppIconState& state) {
  // A finished export takes precedence over the current selection until the count is cleared.
  if (state.exportedCount) return QStringLiteral("Đã tạo ") + QString::number(*state.exportedCount) + QStringLiteral(" tệp");
  return QStringLiteral("Xuất ") + QString::number(state.targets.size()) + QStringLiteral(" kích thước");
}

QString AppIconRules::sizeCaption(const IconTarget& target, IconFit fit) {
  return QString::fromStdString(target.describe(fit)).remove(QStringLiteral(" ✓"));
}

QRgb AppIconRules::statusColor(const IconTarget& target, IconFit fit) {
  // 96 is 3 x 32, so it is green under either fit; 48 is amber with integer and red with fill.
  if (target.exact()) return QvColors::success;
  return fit == IconFit::integer ? QvColors::warning : QvColors::errorText;
}

bool AppIconRules::showsCheck(const IconTarget& target, IconFit fit) { return target.exact() && fit == IconFit::integer; }

QString AppIconRules::fitExplanation(IconFit fit) {
  if (fit == IconFit::integer) {
    return QStringLiteral("Mỗi pixel gốc thành ô vuông k×k đều nhau; phần dư được lấp bằng màu nền nên nét luôn sắc.");
  }
  return QStringLiteral("Co giãn đúng kích thước nhưng hệ số lẻ làm pixel to nhỏ không đều — màu đỏ là kích thước bị méo.");
}

// Uses the plain value name, not the Vietnamese label: knight gives knight_icons.zip.
QString AppIconRules::zipName(IconSprite sprite) { return text(kIconSprites.name(sprite)) + QStringLiteral("_icons.zip"); }

QString AppIconRules::exportedToast(int sizes, const QString& path) {
  return QStringLiteral("Đã tạo ") + QString::number(sizes) + QStringLiteral(" kích thước → ") + path;
}

QString AppIconRules::swatchLabel(const QString& role, char letter) {
  return QStringLiteral("Màu ") + role + QLatin1Char(' ') + QvColorSwatch::hexOf(QColor::fromRgba(SampleSprites::keyColor(letter)));
}

}  // namespace quorvel
