#pragma once
// Effects of the board (breaks, blasts, bursts) are small layout files that
// end themselves: once the file's autoplay timeline completes, the effect
// leaves its parent. A file without such a timeline stays until its owner
// removes it (looping fuses and blinks). A file that cannot be read adds
// nothing; the reader has already said why.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

engine::RefPtr<engine::Node> readEffectLayout(const std::string& file, engine::Ref* owner);

// Reads the effect and adds it to `parent` at `position`; null when unreadable.
engine::Node* addEffectLayout(const std::string& file, engine::Ref* owner, engine::Node* parent,
                              const engine::Vec2& position, int zOrder, int tag = -1);
// The same with an effect read before; null when `effect` or `parent` is.
engine::Node* addEffect(engine::RefPtr<engine::Node> effect, engine::Node* parent, const engine::Vec2& position,
                        int zOrder, int tag = -1);
