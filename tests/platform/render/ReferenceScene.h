#pragma once
// A small frame every backend must draw the same: a 200 x 100 frame showing
// a 50 x 50 design area at scale 2 (design (x, y) -> pixel (50 + 2x,
// 100 - 2y)), letterboxed left and right, with flat, textured, half-
// transparent, additive and clipped pieces. `probes` say what a few pixels must be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/scene/View.h"

namespace reference {

using engine::Color4B;
using engine::Rect;

inline const Color4B kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
inline const Color4B kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

inline engine::RefPtr<engine::View> view() {
  auto v = engine::View::create("reference");
  v->setFrameSize(200, 100);
  v->setDesignResolutionSize(50, 50, engine::ResolutionPolicy::SHOW_ALL);
  return v;
}

// 2 x 2 texels: white, green on top; blue, yellow below.
inline engine::RefPtr<engine::Texture> quadrants() {
  return engine::Texture::createWithPixels(2, 2, {255, 255, 255, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255},
                                           "quadrants");
}

inline void rect(engine::DisplayList& list, engine::Texture* texture, const Rect& r, Color4B color,
                 const Rect& uv = Rect(0, 0, 1, 1)) {
  list.addRect(texture, engine::AffineTransform::identity(), r, uv, color, nullptr);
}

inline engine::DisplayList scene(engine::Texture* picture) {
  engine::DisplayList list;
  rect(list, nullptr, Rect(-20, 0, 90, 50), kRed);  // wider than the design area
  rect(list, picture, Rect(0, 30, 20, 20), kWhite);
  rect(list, nullptr, Rect(25, 30, 20, 20), Color4B(0, 0, 255, 128));
  list.pushClip({Rect(0, 0, 15, 20), Rect(10, 0, 15, 20)}, false, nullptr);  // overlapping pair
  rect(list, nullptr, Rect(0, 0, 50, 20), Color4B(0, 255, 0, 128));
  list.popClip();
  engine::DisplayList glow;
  rect(glow, nullptr, Rect(0, 20, 20, 10), Color4B(0, 200, 100, 128));
  list.addTriangles(nullptr, glow.vertices(), nullptr, engine::BlendMode::Additive);
  list.pushClip({Rect(30, 20, 10, 10)}, true, nullptr);
  rect(list, nullptr, Rect(25, 20, 25, 10), kWhite);
  list.popClip();
  return list;
}

struct Probe {
  int x, y;
  Color4B expected;
  const char* what;
};

inline const std::vector<Probe>& probes() {
  static const std::vector<Probe> all = {
      {10, 50, kBlack, "left letterbox bar"},
      {190, 50, kBlack, "right letterbox bar"},
      // Near the picture's corners, where linear filtering agrees with nearest.
      {52, 2, kWhite, "picture, top-left texel"},
      {88, 2, kGreen, "picture, top-right texel"},
      {52, 38, kBlue, "picture, bottom-left texel"},
      {88, 38, kYellow, "picture, bottom-right texel"},
      {95, 20, kRed, "background"},
      {120, 20, Color4B(127, 0, 128, 255), "half-transparent blue over red"},
      {60, 80, Color4B(127, 128, 0, 255), "inside the first clip rectangle"},
      {74, 80, Color4B(127, 128, 0, 255), "where the clip rectangles overlap: blended once"},
      {95, 80, Color4B(127, 128, 0, 255), "inside the second clip rectangle"},
      {120, 80, kRed, "outside the clip"},
      {70, 50, Color4B(255, 100, 50, 255), "additive glow over red"},
      {105, 50, kWhite, "inverted clip, outside its rectangle"},
      {120, 50, kRed, "inverted clip, inside its rectangle"},
      {140, 50, kWhite, "inverted clip, beyond its rectangle"},
  };
  return all;
}

inline bool near(Color4B a, Color4B b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(Color4B c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Checks every probe against `pixelAt`; `tolerance` per channel. Probes
// whose description contains `skip` are left out.
inline void expectProbes(const std::function<Color4B(int, int)>& pixelAt, int tolerance = 0,
                         const std::string& skip = "") {
  for (const Probe& p : probes()) {
    if (!skip.empty() && std::string(p.what).find(skip) != std::string::npos) continue;
    Color4B got = pixelAt(p.x, p.y);
    EXPECT_TRUE(near(got, p.expected, tolerance))
        << p.what << " at (" << p.x << ", " << p.y << "): got " << describe(got) << ", want " << describe(p.expected);
  }
}

}  // namespace reference
