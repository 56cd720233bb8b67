#pragma once
// A point emitter: particles are born at a steady rate while the system is
// active, fly under speed, gravity and radial/tangential acceleration, grow
// or shrink and change colour over their life, and are drawn as one textured
// quad each. The simulation advances in update(dt), scheduled while the node
// runs; its random draws come from drand48, so a seeded run repeats exactly.
//
// Timing: particles emitted during a frame are first moved by the next one;
// a particle dies on the frame its life runs out. With auto-remove on, the
// node leaves its parent on the frame the last particle of a finished
// emission dies.
#include <string>
#include <vector>

#include "engine/nodes/ParticleConfig.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  struct Particle {
    Vec2 origin;    // emission point: design space when free, else (0, 0)
    Vec2 offset;    // from the origin, in the emitter's units
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    float size = 0, sizeDelta = 0;        // per second
    Color4F color, colorDelta;            // per second
    float rotation = 0, spin = 0;         // degrees, degrees per second
    float timeLeft = 0;
  };

  // Reads the emitter file and its texture; null (after one error line)
  // when the file is missing or malformed. A missing picture draws nothing.
  static RefPtr<ParticleSystem> create(const std::string& path);
  static RefPtr<ParticleSystem> createWithConfig(const ParticleConfig& config);
  bool init(const ParticleConfig& config);

  const ParticleConfig& getConfig() const { return config_; }
  void setTexture(Texture* texture) { texture_ = texture; }
  Texture* getTexture() const { return texture_.get(); }
  void setBlendAdditive(bool additive) { config_.additive = additive; }
  bool isBlendAdditive() const { return config_.additive; }
  void setPositionType(ParticlePositionType type) { config_.positionType = type; }
  ParticlePositionType getPositionType() const { return config_.positionType; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
  void setDuration(float seconds) { config_.duration = seconds; }

  // Stops emitting; the living particles play out.
  void stopSystem();
  // Clears every particle and starts the emission from the beginning.
  void resetSystem();
  // Emitting (the duration has not run out and stopSystem was not called).
  bool isActive() const { return active_; }
  // Done: not emitting and no particle alive.
  bool isFinished() const { return !active_ && particles_.empty(); }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  size_t getParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& getParticles() const { return particles_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(DisplayList& list, const VisitState& state) override;

 private:
  void emit(float dt);
  void emitOne();
  void advance(Particle& p, float dt) const;

  ParticleConfig config_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;  // reused between frames
  bool active_ = true;
  bool autoRemove_ = false;
  double elapsed_ = 0;
  double emitCounter_ = 0;
};

}  // namespace engine
