/*
 * Builds a sample document and matching project settings from a community project, then has
 * createAndOpen() store and open them. The name, size and kind follow from the project and the
 * document just made.
 */
#include "app/src/screens/community/open_in_editor.h"

#include "app/src/data/exports/export_names.h"
#include "app/src/data/samples/sample_sprites.h"
#include "core/src/model/document.h"
#include "core/src/model/palette.h"

namespace quorvel {

using namespace Qt::StringLiterals;

CommunityProjectDraft OpenCommunityInEditor::draft(const CommunityProject& project, const QString& suffix) {
  CommunityProjectDraft draft;
  draft.document = project.sprite == PreviewSprite::knight ? SampleSprites::knightDocument()
                                                           : SampleSprites::document(PreviewSprites::rows(project.sprite), 1);
  NewProjectSpec& spec = draft.spec;
  spec.name = FileNames::slug(project.title) + u"_"_s + suffix;
  // Counted on the finished document, so the four-frame knight becomes an animation and a
  // one-frame sample a sprite.
  spec.kind = draft.document->frameCount() >= 2 ? ProjectKind::animation : ProjectKind::sprite;
  spec.width = draft.document->width;
  spec.height = draft.document->height;
  spec.palette = Palettes::sweetie16();
  spec.indexed = false;
  spec.tag = project.kind == CommunityKind::tiles ? u"tileset"_s : u"sprite"_s;
  return draft;
}

Future<ProjectSummary> openCommunityInEditor(QWidget* page, ProviderContainer& container, const CommunityProject& project,
                                             const QString& suffix) {
  // Handed over as a function, so the draft is built inside createAndOpen() rather than before it.
  return createAndOpen(page, container, [&] { return OpenCommunityInEditor::draft(project, suffix); });
}

}  // namespace quorvel
