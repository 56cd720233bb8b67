/*
 * Builds one contact sheet from armature JSON files: each shot's file is loaded into a Figure,
 * optionally moved to a frame of a movement, and drawn side by side with a caption. Bones form a
 * tree through parent indices, and Drawer walks it recursively, letting cairo's transform stack
 * carry each bone's placement down to its children. Posing changes the loaded figure itself, so
 * every shot loads its own copy. All figures are loaded before the canvas is made, since its size
 * depends on them.
 */
#include "ArmaturePreview.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Paint.h"
#include "Palette.h"

namespace artgen {

namespace {

using nlohmann::json;

// Transform values are relative to the parent bone; a parent of -1 marks a root. Opacity runs from
// 0 to 255, and the pivot is a fraction of the picture's size, measured from its bottom left.
struct Bone {
  int parent = -1;
  std::string picture;
  double pivotX = 0.5, pivotY = 0.5;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
  int z = 0;
};

// names and bones run in parallel: the index found in one is used in the other.
struct Figure {
  double width = 0, height = 0;
  std::vector<std::string> names;
  std::vector<Bone> bones;
  json movements;
};

// Lets the files write a single number for both axes: 2 gives (2, 2), while [2, 3] gives (2, 3).
Pt pair(const json& v) {
  return v.is_array() ? Pt{v.at(0).get<double>(), v.at(1).get<double>()} : Pt{v.get<double>(), v.get<double>()};
}

Figure load(const std::string& file) {
  std::ifstream in(file);
  json doc = json::parse(in);
  Figure f;
  Pt size = pair(doc.value("size", json::array({0, 0})));
  f.width = size.x;
  f.height = size.y;
  for (const json& b : doc.at("bones")) {
    Bone bone;
    if (b.contains("parent")) {
      // Only bones already read are searched, so a parent's index is always below its child's.
      // That rules out cycles, which would make the recursive drawing endless.
      auto it = std::find(f.names.begin(), f.names.end(), b.at("parent").get<std::string>());
      if (it == f.names.end()) throw std::runtime_error(file + ": a bone's parent comes after it");
      bone.parent = static_cast<int>(it - f.names.begin());
    }
    bone.picture = b.value("picture", "");
    Pt pivot = pair(b.value("pivot", json::array({0.5, 0.5})));
    Pt pos = pair(b.value("position", json::array({0, 0})));
    Pt scale = pair(b.value("scale", json(1)));
    bone.pivotX = pivot.x;
    bone.pivotY = pivot.y;
    bone.x = pos.x;
    bone.y = pos.y;
    bone.rotation = b.value("rotation", 0.0);
    bone.scaleX = scale.x;
    bone.scaleY = scale.y;
    bone.opacity = b.value("opacity", 255.0);
    bone.z = b.value("z", 0);
    f.names.push_back(b.at("name").get<std::string>());
    f.bones.push_back(bone);
  }
  f.movements = doc.value("movements", json::array());
  return f;
}

// A track's value at `frame`, eased linearly between its keys (close enough
// for a review picture); a single number comes back in both halves.
Pt valueAt(const json& keys, double frame) {
  // Looks for the first key later than the frame and blends from the one before it. With keys 0 →
  // 10 and 20 → 30, frame 5 gives t = 0.25 and the value 15. Since from <= frame < at, the
  // division never has a zero span. Past the last key its value holds, so the track needs at least
  // one key.
  for (size_t i = 0; i < keys.size(); ++i) {
    double at = keys[i].at(0).get<double>();
    if (at <= frame) continue;
    Pt b = pair(keys[i].at(1));
    if (i == 0) return b;  // before the first key
    double from = keys[i - 1].at(0).get<double>(), t = (frame - from) / (at - from);
    Pt a = pair(keys[i - 1].at(1));
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  return pair(keys.back().at(1));
}

// Tracks are offsets from the rest pose: position and rotation add, scale multiplies, but opacity
// replaces. Calling this twice on one figure would therefore stack the movements. An unknown
// movement leaves the figure at rest, and tracks for unknown bones are skipped.
void pose(Figure& f, const std::string& movement, double frame) {
  for (const json& m : f.movements) {
    if (m.at("name") != movement) continue;
    for (const json& track : m.value("tracks", json::array())) {
      auto it = std::find(f.names.begin(), f.names.end(), track.at("bone").get<std::string>());
      if (it == f.names.end()) continue;
      Bone& b = f.bones[size_t(it - f.names.begin())];
      Pt v = valueAt(track.at("keys"), frame);
      const std::string property = track.at("property");
      if (property == "position") {
        b.x += v.x;
        b.y += v.y;
      } else if (property == "rotation") {
        b.rotation += v.x;
      } else if (property == "scale") {
        b.scaleX *= v.x;
        b.scaleY *= v.y;
      } else if (property == "opacity") {
        b.opacity = v.x;
      }
    }
  }
}

class Drawer {
 public:
  // Keeps a reference to the figure, which must outlive the drawer.
  Drawer(const Figure& f, const std::string& dir) : f_(f), dir_(dir) {}
  ~Drawer() {
    for (auto& kv : cache_) cairo_surface_destroy(kv.second);
  }
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  // Draws the figure with the current transform in the armature's own
  // space (y up, origin at the bottom left of its size).
  void draw(cairo_t* cr) { children(cr, -1, 1.0, false); }

 private:
  // A bone's children in drawing order; -2 stands for the bone's own
  // picture, which is added first, at z 0.
  void children(cairo_t* cr, int parent, double alpha, bool withPicture) {
    std::vector<int> order;
    if (withPicture) order.push_back(-2);
    for (size_t i = 0; i < f_.bones.size(); ++i)
      if (f_.bones[i].parent == parent) order.push_back(static_cast<int>(i));
    auto zOf = [&](int i) { return i == -2 ? 0 : f_.bones[size_t(i)].z; };
    // Stability matters for equal z: the bone's own picture was added first, so children at z 0
    // land on top of it in file order, while those with negative z go behind.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return zOf(a) < zOf(b); });
    for (int i : order) {
      if (i == -2)
        picture(cr, f_.bones[size_t(parent)], alpha);
      else
        bone(cr, i, alpha);
    }
  }

  void bone(cairo_t* cr, int index, double alpha) {
    const Bone& b = f_.bones[size_t(index)];
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_rotate(cr, -deg(b.rotation));  // clockwise, in y-up space
    cairo_scale(cr, b.scaleX, b.scaleY);
    // Runs inside the saved transform so children inherit it. Opacity multiplies down the tree:
    // half under half draws at a quarter.
    children(cr, index, alpha * b.opacity / 255.0, true);
    cairo_restore(cr);
  }

  void picture(cairo_t* cr, const Bone& b, double alpha) {
    if (b.picture.empty()) return;
    // The reference points into the cache, so a loaded picture is stored there at once and reused
    // by other bones naming the same file.
    cairo_surface_t*& img = cache_[b.picture];
    if (!img) img = loadPicture(dir_ + "/" + b.picture);
    if (!img) throw std::runtime_error(dir_ + "/" + b.picture + ": cannot read back for the armature preview");
    double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    // Moves to the picture's top left corner, then flips y because image rows run downwards. A 100
    // by 40 picture with a centred pivot starts at (-50, 20).
    cairo_translate(cr, -b.pivotX * w, (1 - b.pivotY) * h);
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }

  const Figure& f_;
  std::string dir_;
  std::map<std::string, cairo_surface_t*> cache_;
};

struct Shot {
  std::string file;
  std::string movement;  // empty for the rest pose
  double frame;
};

}  // namespace

void writeArmaturePreview(const std::string& dir) {
  const Shot shots[] = {
      {"armature/girl/girl.ExportJson", "", 0},
      {"armature/girl/girl.ExportJson", "tiaoyue", 24},
      {"armature/cat_choujiang2/cat_choujiang2.ExportJson", "", 0},
      {"armature/cat_choujiang2/cat_choujiang2.ExportJson", "cheer", 22},
  };
  std::vector<Figure> figures;
  for (const Shot& s : shots) {
    const std::string file = dir + "/" + s.file;
    // One missing file drops the whole preview, even when earlier figures have loaded.
    if (!std::filesystem::exists(file)) {
      std::fprintf(stderr, "artgen: note: no %s, so no armature preview\n", file.c_str());
      return;
    }
    try {
      figures.push_back(load(file));
    } catch (const json::exception& e) {
      // The JSON library's message doesn't name the file, so it is added here.
      throw std::runtime_error(file + ": " + e.what());
    }
    if (!s.movement.empty()) pose(figures.back(), s.movement, s.frame);
  }
  const double gap = 40, label = 40;
  double width = gap, height = 0;
  for (const Figure& f : figures) {
    // Four figures 100 wide come to 40 + 4 * 140 = 600.
    width += f.width + gap;
    height = std::max(height, f.height);
  }
  Canvas canvas(static_cast<int>(width), static_cast<int>(height + label + gap));
  cairo_t* cr = canvas.cr();
  setColor(cr, palette::cream);
  cairo_paint(cr);
  double x = gap;
  // Shared baseline: shorter figures stand on it too, with their captions in the strip below.
  const double ground = gap + height;
  for (size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    // The node's content box, faintly, and the ground under it.
    cairo_rectangle(cr, x + 0.5, ground - f.height + 0.5, f.width - 1, f.height - 1);
    setColor(cr, palette::trayBrown, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    // Flips to the y-up space the drawer expects, with its origin at the figure's bottom left.
    cairo_scale(cr, 1, -1);
    Drawer(f, dir).draw(cr);
    cairo_restore(cr);
    // Cuts the path down to the bare name, giving captions such as "girl: rest" or "girl: tiaoyue
    // 24".
    std::string caption = shots[i].file.substr(shots[i].file.find_last_of('/') + 1);
    caption = caption.substr(0, caption.find('.'));
    caption +=
        shots[i].movement.empty() ? ": rest" : ": " + shots[i].movement + " " + std::to_string(int(shots[i].frame));
    plainText(cr, caption, x + f.width / 2, ground + label / 2 + 4, 18, palette::ink);
    x += f.width + gap;
  }
  canvas.writePng(dir + "/preview-armatures.png");
}

}  // namespace artgen
