#pragma once
// The one finger: where it is in design coordinates, where it was, and
// where it went down.
#include "engine/base/Geometry.h"

namespace engine {

class Touch {
 public:
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  int getId() const { return 0; }

  void begin(const Vec2& p) { location_ = previous_ = start_ = p; }
  void moveTo(const Vec2& p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  Vec2 location_, previous_, start_;
};

// Passed along with touches and keys; stopPropagation ends the dispatch.
class Event {
 public:
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  bool stopped_ = false;
};

}  // namespace engine
