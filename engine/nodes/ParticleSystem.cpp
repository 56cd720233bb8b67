/*
 * Simulates and draws particles for one emission of the system's own and for any number of bursts
 * started with burstAt. All particles share one list and carry the id of their emission: 0 for
 * own_, slot + 1 for a burst. Each update moves the particles, drops the dead, emits new ones and
 * then decides whether the system is done. The random state is shared by all systems.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/DisplayList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Frame times are sums of floats: a microsecond's slack lets 60 frames of
// 1/60 s make exactly one second.
constexpr double kSlack = 1e-6;
constexpr float kDegToRad = 3.14159265358979f / 180;

// Apart from the C library's one (drand48's), which the game's rules draw from.
unsigned short particleState[3] = {0x330E, 0, 0};

// erand48 gives [0, 1), so the result lies in [-1, 1). Each call moves the shared state on, so
// adding or reordering draws changes all later ones.
float plusMinusOne() { return float(erand48(particleState) * 2 - 1); }
float sample(const Ranged& r) { return r.value + r.var * plusMinusOne(); }
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color4F drawColor(const Color4F& base, const Color4F& var) {
  // Separate statements fix the order of the four draws; as function arguments their order would
  // be unspecified.
  float r = base.r + var.r * plusMinusOne();
  float g = base.g + var.g * plusMinusOne();
  float b = base.b + var.b * plusMinusOne();
  float a = base.a + var.a * plusMinusOne();
  return Color4F(unit(r), unit(g), unit(b), unit(a));
}

uint8_t toByte(float v) { return uint8_t(unit(v) * 255 + 0.5f); }

}  // namespace

void ParticleSystem::seedRandom(long seed) {
  // As srand48 sets its state from a seed.
  particleState[0] = 0x330E;
  // The low 16 bits go in before the high ones: seed 0x12345678 stores 0x5678 and then 0x1234.
  particleState[1] = uint16_t(seed);
  particleState[2] = uint16_t(uint32_t(seed) >> 16);
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& path) {
  auto config = loadParticleConfig(path);
  if (!config) return nullptr;
  RefPtr<ParticleSystem> system = createWithConfig(*config);
  if (system) system->setTexture(TextureCache::getInstance()->addImage(config->texture));
  return system;
}

RefPtr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config) {
  return createNode<ParticleSystem>(config);
}

RefPtr<ParticleSystem> ParticleSystem::createForBursts(const ParticleConfig& config, Texture* texture) {
  RefPtr<ParticleSystem> system = createWithConfig(config);
  if (!system) return nullptr;
  system->setTexture(texture);
  system->burstsOnly_ = true;
  // Ends the system's own emission, so that only burstAt brings particles to life.
  system->stopSystem();
  return system;
}

void ParticleSystem::reserveBursts(size_t count) {
  bursts_.reserve(count);
  // Each burst may hold maxParticles of its own: 3 bursts of 100 need room for 300.
  particles_.reserve(count * size_t(std::max(1, config_.maxParticles)));
}

bool ParticleSystem::init(const ParticleConfig& config) {
  config_ = config;
  particles_.reserve(size_t(config_.maxParticles));
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // A system for bursts costs no updates until burstAt schedules them.
  if (!burstsOnly_) scheduleUpdate();
}

void ParticleSystem::stopSystem() {
  // Living particles play on to their end, and so do bursts.
  own_.active = false;
  own_.counter = 0;
}

void ParticleSystem::resetSystem() {
  own_ = Emission();
  own_.active = !burstsOnly_;
  // Particles name their burst by its slot, so both lists must be emptied together.
  particles_.clear();
  bursts_.clear();
  firstFree_ = 0;
}

void ParticleSystem::burstAt(const Vec2& point) {
  Emission burst;
  burst.point = point;
  // update skips a burst until the count has passed this value, so it starts on the next update
  // whether this node runs before or after the caller.
  burst.startUpdate = Director::getInstance()->getScheduler()->getUpdateCount();
  // The lowest free slot: bursts of one frame emit in the order they started.
  size_t slot = firstFree_;
  while (slot < bursts_.size() && (bursts_[slot].active || bursts_[slot].alive != 0)) ++slot;
  if (slot == bursts_.size())
    bursts_.push_back(burst);
  else
    bursts_[slot] = burst;
  // No slot below firstFree_ is free. update lowers it again once a burst has stopped and its last
  // particle is gone.
  firstFree_ = slot + 1;
  if (!burstUpdates_) {
    burstUpdates_ = true;
    scheduleUpdate();
  }
}

size_t ParticleSystem::getActiveBursts() const {
  return size_t(std::count_if(bursts_.begin(), bursts_.end(), [](const Emission& e) { return e.active; }));
}

void ParticleSystem::dropDead() {
  // Closes the gaps in place and keeps the order: with B dead, A B C becomes A C.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    if (particles_[i].timeLeft <= kSlack) {
      --emissionOf(particles_[i].emission).alive;
      continue;
    }
    if (kept != i) particles_[kept] = particles_[i];
    ++kept;
  }
  particles_.resize(kept);
}

void ParticleSystem::update(float dt) {
  // Dropping the dead before emitting makes room under maxParticles, and emitting last means that
  // newborns are not moved in their first frame.
  for (auto& p : particles_) advance(p, dt);
  dropDead();
  if (own_.active) emit(own_, 0, dt);
  const uint64_t now = burstUpdates_ ? Director::getInstance()->getScheduler()->getUpdateCount() : 0;
  bool playing = false;
  for (size_t i = 0; i < bursts_.size(); ++i) {
    Emission& burst = bursts_[i];
    if (burst.active && burst.startUpdate < now) emit(burst, uint32_t(i + 1), dt);
    playing = playing || burst.active;
    if (!burst.active && burst.alive == 0) firstFree_ = std::min(firstFree_, i);
  }
  if (autoRemove_ && isFinished() && getParent()) {
    // Nothing after the removal may use members, hence the return.
    RefPtr<Node> keepAlive(this);  // the parent may hold the last reference
    removeFromParent();
    return;
  }
  // A burst still waiting to start counts as playing, so updates go on for it. The next burstAt
  // schedules them again.
  if (burstsOnly_ && !playing && particles_.empty()) {
    burstUpdates_ = false;
    unscheduleUpdate();
  }
}

void ParticleSystem::emit(Emission& e, uint32_t id, float dt) {
  double span = dt;
  // A long frame counts only up to the end of the emission: with 0.1 s left, a step of 0.25 s adds
  // births for 0.1 s.
  if (config_.duration >= 0) span = std::min(span, config_.duration - e.elapsed);
  e.elapsed += dt;
  // Fractions carry over. At 50 per second and 60 frames, each step adds 0.83: none is born in the
  // first, one in the second, and 0.67 remains.
  e.counter += std::max(0.0, span) * config_.emissionRate;
  const size_t most = size_t(config_.maxParticles);
  if (e.counter + kSlack >= 1 && e.alive < most) {
    // Free particles store their birth point in world space, which draw maps back into the node;
    // relative ones store it in node space and so follow the node.
    const Vec2 origin =
        config_.positionType == ParticlePositionType::Free ? getNodeToWorldTransform().apply(e.point) : e.point;
    while (e.counter + kSlack >= 1 && e.alive < most) {
      emitOne(id, origin);
      e.counter -= 1;
    }
  }
  // A full system does not save up births for later.
  if (e.alive >= most) e.counter = 0;
  if (config_.duration >= 0 && e.elapsed + kSlack >= config_.duration) {
    e.active = false;
    e.counter = 0;
  }
}

void ParticleSystem::emitOne(uint32_t id, const Vec2& origin) {
  const ParticleConfig& c = config_;
  Particle p;
  p.emission = id;
  p.offset = Vec2(c.positionVar.x * plusMinusOne(), c.positionVar.y * plusMinusOne());
  p.origin = origin;
  float angle = sample(c.angle) * kDegToRad;
  float speed = sample(c.speed);
  p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
  p.radialAccel = sample(c.radialAccel);
  p.tangentialAccel = sample(c.tangentialAccel);

  // The variance can push the life below 0. The separate span keeps the divisions below finite
  // even for a life of 0.
  float life = std::max(0.0f, sample(c.life));
  p.timeLeft = life;
  float span = std::max(life, 1e-3f);
  p.size = std::max(0.0f, sample(c.startSize));
  float endSize = c.endSize.value == -1 ? p.size : std::max(0.0f, sample(c.endSize));
  // Changes are per second: from size 32 to 0 over 2 s gives -16.
  p.sizeDelta = (endSize - p.size) / span;
  p.color = drawColor(c.startColor, c.startColorVar);
  Color4F end = drawColor(c.endColor, c.endColorVar);
  p.colorDelta = Color4F((end.r - p.color.r) / span, (end.g - p.color.g) / span, (end.b - p.color.b) / span,
                         (end.a - p.color.a) / span);
  p.rotation = sample(c.rotation);
  p.spin = sample(c.spin);
  particles_.push_back(p);
  // dropDead takes this back. The count limits the loop in emit and keeps a burst's slot taken.
  ++emissionOf(id).alive;
}

void ParticleSystem::advance(Particle& p, float dt) const {
  p.timeLeft -= dt;
  // Uses the same limit as dropDead, which removes the particle right afterwards.
  if (p.timeLeft <= kSlack) return;
  Vec2 radial;
  float distance = p.offset.length();
  // Exactly at the emission point there is no outward direction, and dividing by the length would
  // divide by zero.
  if (distance > 0) radial = p.offset / distance;
  // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
  Vec2 tangential(-radial.y, radial.x);
  Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
  // The velocity changes first and the offset uses the new one: from rest, an acceleration of 10
  // over 0.1 s gives speed 1 and a move of 0.1.
  p.velocity += accel * dt;
  p.offset += p.velocity * dt;
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  // Colours may drift slightly outside 0..1 here; toByte clamps them when drawing.
  p.color = Color4F(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                    p.color.a + p.colorDelta.a * dt);
  p.rotation += p.spin * dt;
}

void ParticleSystem::draw(DisplayList& list, const VisitState& state) {
  if (!texture_ || particles_.empty()) return;
  // Undoes the node's transform for free particles, so that applying it again in corner puts them
  // back at their birth point plus the offset.
  AffineTransform toNode = state.transform.inverted();
  Color4B tint = displayedColor(state);
  vertices_.clear();
  for (const Particle& p : particles_) {
    Vec2 centre = p.offset + (config_.positionType == ParticlePositionType::Free ? toNode.apply(p.origin) : p.origin);
    float half = p.size / 2;
    // Clockwise, as nodes turn.
    float a = -p.rotation * kDegToRad, cs = std::cos(a) * half, sn = std::sin(a) * half;
    auto corner = [&](float sx, float sy) {
      return state.transform.apply(centre + Vec2(sx * cs - sy * sn, sx * sn + sy * cs));
    };
    const Vec2 corners[4] = {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
    // The particle's colour is multiplied by the node's: red 0.5 under a tint of 128 gives 64.
    Color4B color(toByte(p.color.r * tint.r / 255), toByte(p.color.g * tint.g / 255), toByte(p.color.b * tint.b / 255),
                  toByte(p.color.a * tint.a / 255));
    appendQuad(vertices_, corners, Rect(0, 0, 1, 1), color);
  }
  list.addTriangles(texture_, vertices_, this, config_.additive ? BlendMode::Additive : BlendMode::Normal);
}

}  // namespace engine
