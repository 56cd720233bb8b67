#pragma once
// The level map's page pictures, held only for the pages in view and the
// next one on each side: decoded, the eight pages take 45 MB and a view
// shows two at most. A page that comes near is decoded in the background
// and shows when ready; one that moves away gives its picture up.
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

class MapPages {
 public:
  // The strip's own sprites that show a page picture.
  void collect(engine::Node* strip);
  // Keeps the pictures of the pages within a page's width of the span
  // [left, right) of the strip, in the strip's coordinates.
  void keepNear(float left, float right);

 private:
  struct Page {
    engine::RefPtr<engine::Sprite> sprite;
    std::string file;
    float left = 0, right = 0;
    bool wanted = true;
  };
  // Shared with the decodes in flight, which may complete after the map is gone.
  std::shared_ptr<std::vector<Page>> pages_ = std::make_shared<std::vector<Page>>();
};
