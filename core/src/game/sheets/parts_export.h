#pragma once
// Writing the parts rig as files: a PNG sheet per part, the "quorvel-parts" JSON, and by choice a Godot 4
// scene or the "quorvel-parts-unity" JSON. The rig model and the writers are declared in parts_rig.h.

#include "core/src/game/sheets/parts_rig.h"
