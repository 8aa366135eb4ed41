/*
 * Looks up a stage's name, label or text in the constant table and converts it to a QString.
 */
#include "app/src/data/projects/open_stage.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString OpenStages::name(OpenStage stage) { return qvString(kOpenStageTable.name(stage)); }
QString OpenStages::label(OpenStage stage) { return qvString(kOpenStageTable.label(stage)); }
QString OpenStages::text(OpenStage stage) { return qvString(kOpenStageTable.text(stage)); }

}  // namespace quorvel
