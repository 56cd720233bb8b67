/*
 * Reads emitter descriptions from JSON into ParticleConfig and keeps them per path.
 * loadParticleConfig asks the cache, which runs parseParticleConfig on the file's text; that in
 * turn has buildConfig check and copy each field. The first fault throws JsonFault, so a
 * half-filled config never gets out.
 */
#include "engine/nodes/ParticleConfig.h"

#include "engine/io/ContentFileCache.h"
#include "engine/io/JsonFile.h"

namespace engine {
namespace {

// A plain number (no variance) or [value, variance].
Ranged rangedField(const Json& o, const char* key, Ranged fallback) {
  // A missing key keeps the fallback with its variance, while a plain number resets the variance
  // to 0. So 5 gives exactly 5, and [5, 2] gives values from 3 to 7.
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  std::string what = inQuotes(key);
  if (it->is_number()) return Ranged{toNumber(*it, what), 0};
  if (!it->is_array() || it->size() != 2) throw JsonFault(what + " must be a number or [value, variance]");
  return Ranged{toNumber((*it)[0], what), toNumber((*it)[1], what)};
}

// [r, g, b, a], each 0..255.
Color4F colorField(const Json& o, const char* key, Color4F fallback) {
  // Alpha is required as well. Bytes become fractions: [255, 51, 0, 255] gives 1, 0.2, 0, 1.
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  std::string what = inQuotes(key);
  if (!it->is_array() || it->size() != 4) throw JsonFault(what + " must be [r, g, b, a] with 0..255");
  float c[4];
  for (int i = 0; i < 4; ++i) {
    c[i] = toNumber((*it)[i], what);
    if (c[i] < 0 || c[i] > 255) throw JsonFault(what + " components must lie in 0..255");
  }
  return Color4F(c[0] / 255, c[1] / 255, c[2] / 255, c[3] / 255);
}

constexpr int kMostParticles = 10000;

ParticleConfig buildConfig(const Json& o) {
  if (!o.is_object()) throw JsonFault("the emitter must be a JSON object");
  // A misspelt key is a fault instead of a silently used default. A new field must therefore be
  // added to this list as well as read below.
  rejectUnknownKeys(
      o, {"texture",  "maxParticles", "emissionRate",    "duration",  "life",        "angle",      "speed",
          "gravity",  "radialAccel",  "tangentialAccel", "startSize", "endSize",     "startColor", "startColorVar",
          "endColor", "endColorVar",  "rotation",        "spin",      "positionVar", "blend",      "positionType"});

  // The struct's own initialisers are the defaults: each optional field passes its current value
  // as the fallback.
  ParticleConfig c;
  c.texture = stringField(o, "texture", "");
  // An empty string counts as missing.
  if (c.texture.empty()) throw JsonFault("missing \"texture\"");
  c.maxParticles = intField(o, "maxParticles", c.maxParticles);
  if (c.maxParticles < 1) throw JsonFault("\"maxParticles\" must be at least 1");
  // Each emitter sets aside room for all of them at once.
  if (c.maxParticles > kMostParticles)
    throw JsonFault("\"maxParticles\" must be at most " + std::to_string(kMostParticles));
  c.emissionRate = numberField(o, "emissionRate", c.emissionRate);
  if (c.emissionRate < 0) throw JsonFault("\"emissionRate\" must not be negative");
  c.duration = numberField(o, "duration", c.duration);
  // -1 is the only negative value let through; ParticleSystem::emit takes it as endless. A
  // duration of 0 passes, but such an emission ends in its first step without a birth.
  if (c.duration < 0 && c.duration != -1) throw JsonFault("\"duration\" must be -1 or at least 0");
  c.life = rangedField(o, "life", c.life);
  // Only the middle value is checked. [1, 2] passes although draws can fall below 0;
  // ParticleSystem::emitOne raises those to 0.
  if (c.life.value <= 0) throw JsonFault("\"life\" must be above 0");
  c.angle = rangedField(o, "angle", c.angle);
  c.speed = rangedField(o, "speed", c.speed);
  c.gravity = vec2Field(o, "gravity", c.gravity);
  c.radialAccel = rangedField(o, "radialAccel", c.radialAccel);
  c.tangentialAccel = rangedField(o, "tangentialAccel", c.tangentialAccel);
  c.startSize = rangedField(o, "startSize", c.startSize);
  // A value of -1 reaches the emitter unchanged, where it means that the start size is kept.
  c.endSize = rangedField(o, "endSize", c.endSize);
  c.startColor = colorField(o, "startColor", c.startColor);
  c.startColorVar = colorField(o, "startColorVar", c.startColorVar);
  c.endColor = colorField(o, "endColor", c.endColor);
  c.endColorVar = colorField(o, "endColorVar", c.endColorVar);
  c.rotation = rangedField(o, "rotation", c.rotation);
  c.spin = rangedField(o, "spin", c.spin);
  c.positionVar = vec2Field(o, "positionVar", c.positionVar);

  std::string blend = stringField(o, "blend", "normal");
  if (blend != "normal" && blend != "additive") throw JsonFault("\"blend\" must be \"normal\" or \"additive\"");
  c.additive = blend == "additive";
  std::string type = stringField(o, "positionType", "free");
  if (type != "free" && type != "relative") throw JsonFault("\"positionType\" must be \"free\" or \"relative\"");
  c.positionType = type == "free" ? ParticlePositionType::Free : ParticlePositionType::Relative;
  return c;
}

}  // namespace

std::optional<ParticleConfig> loadParticleConfig(const std::string& path) {
  // Every burst on the board reads its emitter: each file is parsed once.
  static ContentFileCache<ParticleConfig> configs;
  bool missing = false;
  std::shared_ptr<const ParticleConfig> config = configs.get(
      path,
      [](const std::string& text, const std::string& source) -> std::shared_ptr<const ParticleConfig> {
        std::optional<ParticleConfig> parsed = parseParticleConfig(text, source);
        // A failed parse gives the cache a null pointer instead of a config.
        return parsed ? std::make_shared<const ParticleConfig>(std::move(*parsed)) : nullptr;
      },
      &missing);
  // The parser does not see a missing file, so that case is logged here.
  if (missing) logUnreadableContentFile(path);
  if (!config) return std::nullopt;
  // The caller gets its own copy and can change it without touching the cached one.
  return *config;
}

std::optional<ParticleConfig> parseParticleConfig(const std::string& json, const std::string& source) {
  std::optional<ParticleConfig> config;
  // A fault leaves the assignment undone, so the result stays empty.
  parseJsonContent(json, source, [&](const Json& o) { config = buildConfig(o); });
  return config;
}

}  // namespace engine
