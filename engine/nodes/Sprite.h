#pragma once
// A picture (or a rectangle of one) drawn as one quad, tinted by its colour
// and faded by the cascaded opacity. Its content size is the rectangle's
// size and its anchor the centre. A picture that cannot be loaded leaves the
// sprite empty: it draws nothing but stays usable, after one error line.
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  static RefPtr<Sprite> create();
  static RefPtr<Sprite> create(const std::string& path);
  static RefPtr<Sprite> create(const std::string& path, const Rect& rect);
  static RefPtr<Sprite> createWithTexture(Texture* texture);
  static RefPtr<Sprite> createWithTexture(Texture* texture, const Rect& rect);

  Sprite();
  // For subclasses' init(): false when the picture is missing (sprite left empty).
  bool initWithFile(const std::string& path);
  bool initWithTexture(Texture* texture, const Rect& rect);

  // Changes the picture, showing the whole of it; false leaves the sprite empty.
  bool setTexture(const std::string& path);
  void setTexture(Texture* texture);
  // The name layouts and timelines use for a change of picture.
  bool setSpriteFrame(const std::string& path) { return setTexture(path); }
  Texture* getTexture() const { return texture_.get(); }

  // In picture pixels, origin at the picture's top-left.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // The texture coordinate shown at a point of the content rectangle
  // (node space), flips included; for nodes that draw parts of a sprite.
  Vec2 texCoordAt(const Vec2& local) const;

  void draw(DisplayList& list, const VisitState& state) override;

 private:
  void updateUv();

  RefPtr<Texture> texture_;
  Rect rect_;
  Rect uv_;  // what draw hands the display list, kept up to date by the setters
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
