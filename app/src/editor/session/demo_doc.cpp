/*
 * Supplies the sample documents as editor controllers, from a table with one row per demo. The
 * session runs the factory only when it has no live controller, so a sample is built on demand and
 * the session then owns its controller.
 */
#include "app/src/editor/session/demo_doc.h"

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"

namespace quorvel {

namespace {

struct DemoRow {
  const char* name;
  PixelDocumentPtr (*document)();
  const char* displayName;
  int layer;
};

const DemoRow& rowOf(DemoDoc demo) {
  // The enum value is the index, so the rows must stay in DemoDoc order: slime is 4 and reads the
  // fifth row. An enumerator without a row would read past the end.
  static const DemoRow rows[] = {
      {"knight", &SampleSprites::knightPartsDocument, "knight_idle", 1},
      {"timeline", &SampleSprites::knightTimelineDocument, "knight", 0},
      {"attack", &SampleSprites::knightAttackDocument, "knight", 0},
      {"walk", &SampleSprites::knightWalkDocument, "knight", 0},
      {"slime", &SampleSprites::slimeVariantsDocument, "slime_bounce", 0},
  };
  return rows[static_cast<int>(demo)];
}

}  // namespace

QString DemoDocs::name(DemoDoc demo) { return QString::fromLatin1(rowOf(demo).name); }

QString DemoDocs::key(DemoDoc demo) { return QStringLiteral("demo-") + name(demo); }

std::unique_ptr<EditorController> DemoDocs::create(DemoDoc demo) {
  const DemoRow& row = rowOf(demo);
  return std::make_unique<EditorController>(row.document(), row.layer, QString::fromLatin1(row.displayName));
}

EditorController* DemoDocs::currentOr(EditorSession& session, DemoDoc demo) {
  return session.current(key(demo), [demo] { return create(demo); });
}

}  // namespace quorvel
