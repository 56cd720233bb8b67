#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/DisplayList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Frame times are sums of floats: a microsecond's slack lets 60 frames of
// 1/60 s make exactly one second.
constexpr double kSlack = 1e-6;
constexpr float kDegToRad = 3.14159265358979f / 180;

float plusMinusOne() { return float(drand48() * 2 - 1); }
float sample(const Ranged& r) { return r.value + r.var * plusMinusOne(); }
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color4F drawColor(const Color4F& base, const Color4F& var) {
  float r = base.r + var.r * plusMinusOne();
  float g = base.g + var.g * plusMinusOne();
  float b = base.b + var.b * plusMinusOne();
  float a = base.a + var.a * plusMinusOne();
  return Color4F(unit(r), unit(g), unit(b), unit(a));
}

uint8_t toByte(float v) { return uint8_t(unit(v) * 255 + 0.5f); }

}  // namespace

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

bool ParticleSystem::init(const ParticleConfig& config) {
  config_ = config;
  particles_.reserve(size_t(config_.maxParticles));
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::update(float dt) {
  for (auto& p : particles_) advance(p, dt);
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.timeLeft <= kSlack; }),
                   particles_.end());
  if (active_) emit(dt);
  if (autoRemove_ && isFinished() && getParent()) {
    RefPtr<Node> keepAlive(this);  // the parent may hold the last reference
    removeFromParent();
  }
}

void ParticleSystem::emit(float dt) {
  double span = dt;
  if (config_.duration >= 0) span = std::min(span, config_.duration - elapsed_);
  elapsed_ += dt;
  emitCounter_ += std::max(0.0, span) * config_.emissionRate;
  while (emitCounter_ + kSlack >= 1 && particles_.size() < size_t(config_.maxParticles)) {
    emitOne();
    emitCounter_ -= 1;
  }
  // A full system does not save up births for later.
  if (particles_.size() >= size_t(config_.maxParticles)) emitCounter_ = 0;
  if (config_.duration >= 0 && elapsed_ + kSlack >= config_.duration) stopSystem();
}

void ParticleSystem::emitOne() {
  const ParticleConfig& c = config_;
  Particle p;
  p.offset = Vec2(c.positionVar.x * plusMinusOne(), c.positionVar.y * plusMinusOne());
  if (c.positionType == ParticlePositionType::Free) p.origin = getNodeToWorldTransform().apply(Vec2());
  float angle = sample(c.angle) * kDegToRad;
  float speed = sample(c.speed);
  p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
  p.radialAccel = sample(c.radialAccel);
  p.tangentialAccel = sample(c.tangentialAccel);

  float life = std::max(0.0f, sample(c.life));
  p.timeLeft = life;
  float span = std::max(life, 1e-3f);
  p.size = std::max(0.0f, sample(c.startSize));
  float endSize = c.endSize.value == -1 ? p.size : std::max(0.0f, sample(c.endSize));
  p.sizeDelta = (endSize - p.size) / span;
  p.color = drawColor(c.startColor, c.startColorVar);
  Color4F end = drawColor(c.endColor, c.endColorVar);
  p.colorDelta = Color4F((end.r - p.color.r) / span, (end.g - p.color.g) / span, (end.b - p.color.b) / span,
                         (end.a - p.color.a) / span);
  p.rotation = sample(c.rotation);
  p.spin = sample(c.spin);
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  p.timeLeft -= dt;
  if (p.timeLeft <= kSlack) return;
  Vec2 radial;
  float distance = p.offset.length();
  if (distance > 0) radial = p.offset / distance;
  Vec2 tangential(-radial.y, radial.x);
  Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
  p.velocity += accel * dt;
  p.offset += p.velocity * dt;
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.color = Color4F(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                    p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt);
  p.rotation += p.spin * dt;
}

void ParticleSystem::draw(DisplayList& list, const VisitState& state) {
  if (!texture_ || particles_.empty()) return;
  AffineTransform toNode = state.transform.inverted();
  Color4B tint = displayedColor(state);
  vertices_.clear();
  for (const Particle& p : particles_) {
    Vec2 centre = p.offset;
    if (config_.positionType == ParticlePositionType::Free) centre += toNode.apply(p.origin);
    float half = p.size / 2;
    // Clockwise, as nodes turn.
    float a = -p.rotation * kDegToRad, cs = std::cos(a) * half, sn = std::sin(a) * half;
    auto corner = [&](float sx, float sy) {
      return state.transform.apply(centre + Vec2(sx * cs - sy * sn, sx * sn + sy * cs));
    };
    const Vec2 corners[4] = {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
    Color4B color(toByte(p.color.r * tint.r / 255), toByte(p.color.g * tint.g / 255),
                  toByte(p.color.b * tint.b / 255), toByte(p.color.a * tint.a / 255));
    appendQuad(vertices_, corners, Rect(0, 0, 1, 1), color);
  }
  list.addTriangles(texture_, vertices_, this, config_.additive ? BlendMode::Additive : BlendMode::Normal);
}

}  // namespace engine
