#pragma once
// An emitter's description as read from our particle JSON format
// (docs/particle-format.md): plain data, no behaviour.
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// A value and how far a draw may stray from it: value + var * [-1, 1].
struct Ranged {
  float value = 0, var = 0;
};

enum class ParticlePositionType {
  Free,      // once born, a particle stays where it is when the emitter moves
  Relative,  // particles move along with the emitter
};

struct ParticleConfig {
  std::string texture;  // picture path, drawn once per particle
  int maxParticles = 100;
  float emissionRate = 50;  // particles per second
  float duration = -1;      // seconds of emission; -1 = until stopped
  Ranged life{1, 0};        // seconds
  Ranged angle{90, 0};      // launch direction, degrees counter-clockwise from +x
  Ranged speed{100, 0};     // units per second
  Vec2 gravity;             // units per second squared
  Ranged radialAccel;       // away from the emission point
  Ranged tangentialAccel;   // around the emission point, counter-clockwise
  Ranged startSize{32, 0};
  Ranged endSize{-1, 0};  // -1 = keep the start size
  Color4F startColor, startColorVar{0, 0, 0, 0};
  Color4F endColor, endColorVar{0, 0, 0, 0};
  Ranged rotation;   // start angle, degrees clockwise
  Ranged spin;       // degrees per second, clockwise
  Vec2 positionVar;  // birth point spread around the emitter
  bool additive = false;
  ParticlePositionType positionType = ParticlePositionType::Free;
};

// `path` is found through FileUtils. A missing or malformed file logs one
// line naming it and the fault and gives nothing.
std::optional<ParticleConfig> loadParticleConfig(const std::string& path);
std::optional<ParticleConfig> parseParticleConfig(const std::string& json, const std::string& source);

}  // namespace engine
