#pragma once
// Effects of the board (breaks, blasts, bursts) are small layout files that
// end themselves: once the file's autoplay timeline completes, the effect
// leaves its parent. A file without such a timeline stays until its owner
// removes it (looping fuses and blinks). A file that cannot be read adds
// nothing; the reader has already said why.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/io/LayoutStock.h"
#include "engine/scene/Node.h"

engine::RefPtr<engine::Node> readEffectLayout(const std::string& file, engine::Ref* owner);

// Reads the effect and adds it to `parent` at `position`; null when unreadable.
engine::Node* addEffectLayout(const std::string& file, engine::Ref* owner, engine::Node* parent,
                              const engine::Vec2& position, int zOrder, int tag = -1);

// Reads of the effect kept ready, for effects a move starts by the dozen.
engine::LayoutStock effectStock(const std::string& file, engine::Ref* owner);
// addEffectLayout with a read from the stock.
engine::Node* addEffectLayout(engine::LayoutStock& stock, engine::Node* parent, const engine::Vec2& position,
                              int zOrder, int tag = -1);

// Bomb fuses ("game/boomfire.ccbi") come from the stock the play screen
// lends while it lives, else they are read on the spot. A fuse binds
// nothing to its owner, so a stocked one is the one a candy would read.
void lendBombFuses(engine::LayoutStock* stock);
// Takes `stock` back if it is the one lent.
void withdrawBombFuses(const engine::LayoutStock* stock);
engine::Node* addBombFuse(engine::Node* parent, const engine::Vec2& position, int zOrder, int tag);
