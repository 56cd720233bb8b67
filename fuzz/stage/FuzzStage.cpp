#include "fuzz/stage/FuzzStage.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "fuzz/stage/GameStage.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

[[noreturn]] void fault(const std::string& what);

// Inputs name pictures at will, and the cache keeps every one: past this
// many it starts again, so that what a run holds stays bounded.
constexpr size_t kMostCachedPictures = 256;

struct Stage {
  Stage() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({scratch.path(), DRUPELLE_FUZZ_ASSETS "/"});
    files->setWritablePath(scratch.path());
    // Millions of inputs are refused; their lines are checked, not printed.
    engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Error) return;
      errors.push_back(line);
      if (line.find('\n') != std::string::npos) fault("an error line spans several lines");
    });
  }

  TempDir scratch;
  engine::HeadlessBackend backend;
  engine::RefPtr<engine::View> view;
  // One band: the fuzzer runs one input at a time, and threads would only
  // add noise to its coverage.
  engine::SoftwareRasterizer rasterizer{1};
  std::vector<std::string> errors;
};

Stage& stage() {
  static Stage s;
  return s;
}

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  for (const std::string& line : stage().errors) std::fprintf(stderr, "  logged: %s\n", line.c_str());
  std::abort();
}

}  // namespace

const std::string& scratchFolder() {
  static const std::string path = stage().scratch.path();
  return path;
}

void putContentFile(const std::string& name, const std::string& text) { stage().scratch.write(name, text); }

engine::Scene* startInput(Needs needs) {
  Stage& s = stage();
  if (needs == Needs::Game) setUpGame();
  s.errors.clear();
  engine::TextureCache* pictures = engine::TextureCache::getInstance();
  if (pictures->getTextureCount() > kMostCachedPictures) pictures->removeAllTextures();
  auto* director = engine::Director::getInstance();
  director->reset();
  s.view = engine::View::create("fuzz");
  // The game's design size shown small: every node is still laid out and
  // drawn, on a frame a fraction of the pixels.
  s.view->setFrameSize(120, 192);
  s.view->setDesignResolutionSize(800, 1280, engine::ResolutionPolicy::SHOW_ALL);
  director->setView(s.view);
  director->setRenderBackend(&s.backend);
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  director->runWithScene(scene);
  return scene.get();
}

std::string inputText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void drawFrames(int frames) {
  Stage& s = stage();
  for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
  s.rasterizer.draw(s.backend.lastFrame(), *s.view);
}

const std::vector<std::string>& errorLines() { return stage().errors; }

void requireErrorNaming(const std::string& source) {
  for (const std::string& line : stage().errors)
    if (line.find(source) != std::string::npos) return;
  fault("the input was refused without an error line naming " + source);
}

}  // namespace fuzz
