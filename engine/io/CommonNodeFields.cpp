/*
 * Reads the fields shared by all node kinds and sets each one present on the node, leaving the
 * rest untouched. Size and position are resolved against the parent size passed in, so the caller
 * must know that size beforehand.
 */
#include "engine/io/CommonNodeFields.h"

#include <algorithm>

#include "engine/io/LayoutFields.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// `percentKey` of the parent's size plus `key`; false when neither is given.
bool relativePair(const LayoutFields& fields, const char* key, const char* percentKey, const Size& parentSize,
                  Vec2& out) {
  Vec2 fraction, absolute;
  bool relative = fields.getVec2(percentKey, fraction);
  bool given = fields.getVec2(key, absolute);
  if (!relative && !given) return false;
  // With a parent 800 wide, a fraction of 0.5 and an absolute x of -20 give 0.5 * 800 - 20 = 380.
  out = relative ? Vec2(fraction.x * parentSize.width, fraction.y * parentSize.height) + absolute : absolute;
  return true;
}

}  // namespace

void applyCommonNodeFields(Node* node, const LayoutFields& fields, const Size& parentSize) {
  Vec2 pair;
  if (relativePair(fields, "size", "sizePercent", parentSize, pair)) node->setContentSize(Size(pair.x, pair.y));
  if (fields.getVec2("anchor", pair)) node->setAnchorPoint(pair);
  if (relativePair(fields, "position", "positionPercent", parentSize, pair)) node->setPosition(pair);
  if (fields.getScale("scale", pair)) node->setScale(pair.x, pair.y);

  float number = 0;
  if (fields.getFloat("rotation", number)) node->setRotation(number);
  bool flag = true;
  if (fields.getBool("visible", flag)) node->setVisible(flag);
  int integer = 0;
  if (fields.getInt("tag", integer)) node->setTag(integer);
  if (fields.getInt("zOrder", integer)) node->setLocalZOrder(integer);

  // An alpha in "color" is the opacity, so a colour layer is one field.
  Color4B color;
  bool withAlpha = false;
  if (fields.getColor4("color", color, &withAlpha)) {
    node->setColor(Color3B(color.r, color.g, color.b));
    if (withAlpha) node->setOpacity(color.a);
  }
  // Read after "color", so an explicit opacity wins over the colour's alpha. The clamp comes
  // before the cast, as converting an out-of-range float to uint8_t is undefined; adding 0.5
  // rounds, so 127.6 gives 128 and 300 gives 255.
  if (fields.getFloat("opacity", number)) node->setOpacity(uint8_t(std::clamp(number, 0.0f, 255.0f) + 0.5f));
}

}  // namespace engine
