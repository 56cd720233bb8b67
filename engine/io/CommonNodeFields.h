#pragma once
// The fields every node of a layout may carry: geometry, appearance and
// identity. "positionPercent" and "sizePercent" are fractions of the
// parent's content size; "position" and "size" add to them.
#include "engine/base/Geometry.h"

namespace engine {

class LayoutFields;
class Node;

void applyCommonNodeFields(Node* node, const LayoutFields& fields, const Size& parentSize);

}  // namespace engine
