// Reads a file of assets/effects/: a list of emitters, whose fields are those of ParticleEmitter. A range is written as
// one number or as [low, high].
#pragma once

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"
#include "engine/render/ParticleEffect.h"

namespace content {

ParticleEffectRef ReadParticleEffect(const DataNode& file);

}  // namespace content
