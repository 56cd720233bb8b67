#pragma once
// A point emitter: particles are born at a steady rate while the system is
// active, fly under speed, gravity and radial/tangential acceleration, grow
// or shrink and change colour over their life, and are drawn as one textured
// quad each. The simulation advances in update(dt), scheduled while the node
// runs; its random draws come from a 48-bit generator of its own (seedRandom),
// so a seeded run repeats exactly and no effect shifts another's draws.
//
// Timing: particles emitted during a frame are first moved by the next one;
// a particle dies on the frame its life runs out. With auto-remove on, the
// node leaves its parent on the frame the last particle of a finished
// emission dies.
//
// Bursts: one system can also play many one-shot runs of its emission at
// once, each from its own point and start, as that many fresh systems
// placed there would. A kind of effect started by the dozen keeps one such
// system on the board for the whole level, so a burst adds no node; the
// system's update is scheduled only while bursts play.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/ParticleConfig.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  struct Particle {
    Vec2 origin;  // emission point: design space when free, else node space
    Vec2 offset;  // from the origin, in the emitter's units
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    float size = 0, sizeDelta = 0;  // per second
    Color4F color, colorDelta;      // per second
    float rotation = 0, spin = 0;   // degrees, degrees per second
    float timeLeft = 0;
    uint32_t emission = 0;  // 0: the system's own, else its burst's slot + 1
  };

  // Reads the emitter file and its texture; null (after one error line)
  // when the file is missing or malformed. A missing picture draws nothing.
  static RefPtr<ParticleSystem> create(const std::string& path);
  static RefPtr<ParticleSystem> createWithConfig(const ParticleConfig& config);
  // Emits nothing of its own, only bursts.
  static RefPtr<ParticleSystem> createForBursts(const ParticleConfig& config, Texture* texture);
  bool init(const ParticleConfig& config);
  // Seeds the particles' own generator, shared by every system.
  static void seedRandom(long seed);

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
  // Clears every particle and burst and starts the emission from the
  // beginning (a system for bursts only stays quiet).
  void resetSystem();
  // Emitting (the duration has not run out and stopSystem was not called).
  bool isActive() const { return own_.active; }
  // Done: not emitting and no particle alive.
  bool isFinished() const { return !own_.active && particles_.empty(); }
  // One more run of the emission from `point` (node space), beginning with
  // the next frame's update, capped at maxParticles like a system of its own.
  void burstAt(const Vec2& point);
  // Makes room for `count` bursts at once, so starting them allocates nothing.
  void reserveBursts(size_t count);
  // Bursts still emitting.
  size_t getActiveBursts() const;
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  size_t getParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& getParticles() const { return particles_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(DisplayList& list, const VisitState& state) override;

 private:
  // One run of the emission: the system's own or a burst.
  struct Emission {
    Vec2 point;  // node space
    bool active = true;
    double elapsed = 0;
    double counter = 0;
    size_t alive = 0;
    uint64_t startUpdate = 0;  // the scheduler update it started in; it emits from the next
  };
  void emit(Emission& e, uint32_t id, float dt);
  void emitOne(uint32_t id, const Vec2& origin);
  void advance(Particle& p, float dt) const;
  Emission& emissionOf(uint32_t id) { return id == 0 ? own_ : bursts_[id - 1]; }
  void dropDead();

  ParticleConfig config_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;  // reused between frames
  Emission own_;
  std::vector<Emission> bursts_;  // a slot is reused once its run is over
  size_t firstFree_ = 0;          // no slot below it is free
  bool autoRemove_ = false;
  bool burstsOnly_ = false;
  bool burstUpdates_ = false;  // the update is scheduled for bursts
};

}  // namespace engine
