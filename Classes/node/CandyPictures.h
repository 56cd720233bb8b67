#pragma once
// The pictures of the pieces by type, looked up once instead of by path for
// every piece a move makes or changes. A picture is looked up the first
// time it is asked for and then kept: a table made for a level shows the
// pictures the cache held when the level first needed them.
#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "node/BoardTypes.h"

class CandyPictures : public engine::Ref {
 public:
  enum Kind { PLAIN, SPECIAL, BLINK };

  static engine::RefPtr<CandyPictures> create();

  // "game/candy3.png", "game/candy3_2.png", "game/candy3_2_2.png", ...;
  // empty for a type without a plain picture.
  static std::string path(Kind kind, int type, int mode);

  struct Picture {
    bool named = false;                       // the kind of piece has a picture at all
    engine::RefPtr<engine::Texture> texture;  // null when it could not be loaded
  };
  // Null outside the board's types and modes (look those up by path).
  const Picture* find(Kind kind, int type, int mode);
  // Looks up now every picture a board piece can show: the plain ones, and
  // the special and blink pictures of the six colours.
  void findAll();

 private:
  static constexpr int kTypes = CANDY_BRICK_HOLD + 1;
  static constexpr int kModes = COMBO_COLOR + 1;
  struct Slot {
    bool looked = false;
    Picture picture;
  };
  std::array<Slot, 3 * kTypes * kModes> slots_;
};
