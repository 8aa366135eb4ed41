/*
 * Formats the controller's document into the strings for the top bars and derives their styles
 * from the shared monospaced ones; nothing is cached, so callers ask again after a change.
 */
#include "app/src/editor/panels/top_bar/document_meta.h"

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"

namespace quorvel {

QString documentMeta(const EditorController& controller, bool withFrame) {
  const PixelDocument& document = controller.document();
  const QString size = QString::number(document.width) + QStringLiteral(" × ") + QString::number(document.height);
  if (withFrame) {
    // frame() counts from 0, so index 1 of 4 frames reads 2/4.
    return size + QStringLiteral(" · khung ") + QString::number(controller.frame() + 1) + QLatin1Char('/') +
           QString::number(document.frameCount());
  }
  // This form reads the palette's name, so the document must have a palette; the form with the
  // frame does not touch it.
  return size + QStringLiteral(" · ") + QString::number(document.frameCount()) + QStringLiteral(" khung · ") +
         QString::fromStdString(document.palette->name());
}

QString documentFileName(const EditorController& controller) { return controller.name() + QStringLiteral(".qvl"); }

QvTextStyle fileNameStyle() {
  return QvType::mono15().withWeight(700).withColor(QColor(QvColors::textStrong)).withSize(15);
}

QvTextStyle metaStyle() { return QvType::mono12().withColor(QColor(QvColors::textMuted)); }

}  // namespace quorvel
