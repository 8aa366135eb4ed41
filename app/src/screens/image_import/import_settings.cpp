/*
 * Turns the import settings and a source picture into what a project is created from. The preview
 * result and the document both get their size from converterFor, so the art on the page and in the
 * project come out equally large. The request reads that size from the finished document, so the
 * document has to be made first.
 */
#include "app/src/screens/image_import/import_settings.h"

#include <unordered_set>

#include "app/src/data/projects/project_names.h"
#include "core/src/model/document.h"

namespace quorvel {

PixelArtConverter ImportSettings::converterFor(const PixelBuffer& source) const {
  // With target 48, a 512 by 256 source becomes 48 by 24.
  const PixelArtConverter::Size size = PixelArtConverter::fitSize(source.width(), source.height(), target);
  return PixelArtConverter(size.width, size.height, palette, dither, Resample::average);
}

QString ImportResults::projectName(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  // For "a.b.png" the stem is "a.b", while ".png" has its dot at 0 and stays whole.
  const QString stem = dot > 0 ? fileName.left(dot) : fileName;
  return ProjectNames::validate(stem) ? kFallbackName : stem;
}

int ImportResults::usedColors(const PixelBuffer& pixels) {
  std::unordered_set<Color> colors;
  const Color* data = pixels.data();
  const std::size_t count = static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height());
  for (std::size_t i = 0; i < count; ++i) {
    // The top byte is alpha. Colours are told apart by the whole value, so the same RGB at two
    // alphas counts twice.
    if (data[i] >> 24) colors.insert(data[i]);
  }
  return static_cast<int>(colors.size());
}

std::shared_ptr<PixelDocument> ImportResults::document(const PixelBuffer& source, const ImportSettings& settings) {
  const PixelArtConverter converter = settings.converterFor(source);
  std::shared_ptr<PixelDocument> document = converter.toDocument(source);
  // The picture is the bottom layer; the blank layers a new document starts with above it are dropped,
  // so the project holds the picture and its reference only.
  while (document->layerCount() > 1) document->removeNode(document->layers().back());
  // No palette is passed here, so the reference keeps its averaged colours, at exactly the size of
  // the art.
  const PixelBufferPtr reference = PixelArtConverter(converter.width(), converter.height()).convert(source);
  const int leaf = document->addLayer(kReferenceLayer.toStdString());
  document->buffer(0, leaf)->copyFrom(*reference);
  const LayerPtr& layer = document->layers()[static_cast<std::size_t>(leaf)];
  layer->opacity = kReferenceOpacity;
  layer->visible = false;
  layer->locked = true;
  return document;
}

NewProjectSpec ImportResults::spec(const QString& name, const PixelDocument& document, const ImportSettings& settings) {
  NewProjectSpec spec;
  spec.name = name;
  spec.kind = ProjectKind::sprite;
  spec.width = document.width;
  spec.height = document.height;
  spec.palette = settings.palette;
  spec.indexed = false;
  spec.tag = QStringLiteral("sprite");
  return spec;
}

}  // namespace quorvel
