/*
 * Turns a piece's kind, type and mode into an image path, and caches the texture loaded from it.
 * find() fills one slot per combination on first request and answers from that slot afterwards.
 * findAll() makes the same calls ahead of time, so later requests need no loading.
 */
#include "node/CandyPictures.h"

#include <cstdio>

#include "engine/render/TextureCache.h"

namespace {

// Patterns with a single %d leave `b` unread, which printf allows.
std::string format(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

std::string plainPicture(int type) {
  switch (type) {
    case CANDY_NONE:
    case CANDY_BRICK_HOLD: return "grid/blank.png";
    case CANDY_CAKE: return "game/cake.png";
    case CANDY_DESSERT_1:
    case CANDY_DESSERT_2:
    case CANDY_DESSERT_3: return format("game/dessert_%d.png", type - CANDY_DESSERT_1 + 1);
    case CANDY_BARFIX_1:
    case CANDY_BARFIX_2:
    case CANDY_BARFIX_3: return format("game/barfix%d.png", type - CANDY_BARFIX_1 + 1);
    default: return ::isCandy(type) ? format("game/candy%d.png", type) : std::string();
  }
}

}  // namespace

engine::RefPtr<CandyPictures> CandyPictures::create() {
  return engine::RefPtr<CandyPictures>::adopt(new CandyPictures());
}

std::string CandyPictures::path(Kind kind, int type, int mode) {
  // Only the six colours have special looks; a colour candy the bomb prop
  // turns into a bomb keeps its own until it goes.
  if (type < CANDY_1 || type > CANDY_6) kind = PLAIN;
  switch (kind) {
    case PLAIN: return plainPicture(type);
    case SPECIAL: return format("game/candy%d_%d.png", type, mode);
    case BLINK: return format("game/candy%d_%d_2.png", type, mode);
  }
  return {};
}

void CandyPictures::findAll() {
  for (int type = CANDY_NONE; type < kTypes; ++type) find(PLAIN, type, COMBO_NONE);
  for (int type = CANDY_1; type <= CANDY_6; ++type)
    for (int mode : {COMBO_LIGHTNING_H, COMBO_LIGHTNING_V, COMBO_BOMB}) {
      find(SPECIAL, type, mode);
      find(BLINK, type, mode);
    }
}

const CandyPictures::Picture* CandyPictures::find(Kind kind, int type, int mode) {
  // Plain pieces have no mode, so every mode shares one slot.
  if (kind == PLAIN) mode = 0;
  if (type < 0 || type >= kTypes || mode < 0 || mode >= kModes) return nullptr;
  // Kind, then type, then mode, with mode varying fastest: SPECIAL (1), type 2, mode 1 lands at
  // (kTypes + 2) * kModes + 1.
  Slot& slot = slots_[size_t((int(kind) * kTypes + type) * kModes + mode)];
  if (!slot.looked) {
    // Marked before loading, so a picture that failed to load is not tried again on each request.
    slot.looked = true;
    const std::string file = path(kind, type, mode);
    slot.picture.named = !file.empty();
    if (slot.picture.named) slot.picture.texture = engine::TextureCache::getInstance()->addImage(file);
  }
  return &slot.picture;
}
