// What every node and action on a move's path pays in the engine: a small
// subtree with two actions entering and leaving the running scene, a child
// leaving and rejoining a long list, an effect that schedules its update
// on entering, a leave action built, run and stopped, a three-track
// timeline starting, a sprite changing its picture by path and a cached
// layout read again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

constexpr const char* kLayout = R"({
 "root": { "class": "Node", "children": [
   { "class": "Sprite", "id": "a", "position": [0, 42] },
   { "class": "Sprite", "id": "b", "position": [10, 42] },
   { "class": "Node", "id": "c", "zOrder": 1 } ] },
 "timelines": [ { "name": "pop", "duration": 0.5, "tracks": [
   { "node": "a", "property": "scale", "keys": [[0, 1, "sineInOut"], [0.25, 1.2], [0.5, 1]] },
   { "node": "b", "property": "opacity", "keys": [[0, 255], [0.5, 0]] },
   { "node": "c", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 30]]] } ] } ] }
)";

RefPtr<Texture> benchTexture(const std::string& key) {
  RefPtr<Texture> texture = Texture::createWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), key);
  TextureCache::getInstance()->addTexture(texture, key);
  return texture;
}

// A candy-like piece: a root with a picture, a holder with a picture, and a
// hidden blink picture.
RefPtr<Node> makePiece(Texture* texture) {
  RefPtr<Node> root = Node::create();
  RefPtr<Sprite> picture = Sprite::createWithTexture(texture);
  RefPtr<Node> holder = Node::create();
  RefPtr<Sprite> inner = Sprite::createWithTexture(texture);
  RefPtr<Sprite> blink = Sprite::createWithTexture(texture);
  blink->setVisible(false);
  holder->addChild(inner);
  root->addChild(picture);
  root->addChild(holder, 1);
  root->addChild(blink);
  return root;
}

void runTwoActions(Node* node) {
  node->runAction(
      Sequence::create(EaseIn::create(MoveTo::create(0.2f, Vec2(10, 20)), 2.0f), CallFuncN::create([](Node*) {})));
  node->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.1f, 0)));
}

struct RunningScene {
  RunningScene() {
    Director* director = Director::getInstance();
    director->reset();
    scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
  }
  ~RunningScene() { Director::getInstance()->reset(); }
  RefPtr<Scene> scene;
};

// Made, entered with two actions, left and destroyed: a cleared candy's life.
void BM_PieceMadeEnteredAndDestroyed(benchmark::State& state) {
  RunningScene running;
  RefPtr<Texture> texture = benchTexture("bench/piece.png");
  for (auto _ : state) {
    RefPtr<Node> piece = makePiece(texture);
    running.scene->addChild(piece, 4);
    runTwoActions(piece);
    piece->removeFromParent();
  }
}
BENCHMARK(BM_PieceMadeEnteredAndDestroyed);

// The same piece kept: only entering with two actions and leaving.
void BM_PieceEnteredAndLeft(benchmark::State& state) {
  RunningScene running;
  RefPtr<Texture> texture = benchTexture("bench/piece.png");
  RefPtr<Node> piece = makePiece(texture);
  for (auto _ : state) {
    running.scene->addChild(piece, 4);
    runTwoActions(piece);
    piece->removeFromParent();
  }
}
BENCHMARK(BM_PieceEnteredAndLeft);

// A piece leaving a board's long list of children and coming back, at
// the front, the middle and the end of the list.
void BM_ChildLeavesAndRejoinsALongList(benchmark::State& state) {
  RunningScene running;
  RefPtr<Texture> texture = benchTexture("bench/piece.png");
  RefPtr<Node> board = Node::create();
  running.scene->addChild(board);
  constexpr int kPieces = 250;
  std::vector<RefPtr<Node>> pieces;
  for (int i = 0; i < kPieces; ++i) {
    pieces.push_back(makePiece(texture));
    board->addChild(pieces.back());
  }
  size_t next = 0;
  for (auto _ : state) {
    Node* piece = pieces[next];
    next = (next + 97) % kPieces;
    piece->removeFromParent();
    board->addChild(piece);
  }
}
BENCHMARK(BM_ChildLeavesAndRejoinsALongList);

// Sparkles: a node that schedules its update on entering, then leaves
// with cleanup; a frame of the scheduler sweeps them, as in the game.
struct UpdatingEffect : Node {
  void onEnter() override {
    Node::onEnter();
    scheduleUpdate();
  }
  void update(float) override {}
};

void BM_EffectSchedulesItsUpdateOnEntering(benchmark::State& state) {
  RunningScene running;
  constexpr int kPerFrame = 8;
  std::vector<RefPtr<Node>> effects;
  for (int i = 0; i < kPerFrame; ++i) effects.push_back(createNode<UpdatingEffect>());
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  for (auto _ : state) {
    for (Node* effect : effects) running.scene->addChild(effect);
    for (Node* effect : effects) effect->removeFromParent();
    scheduler->update(0);
  }
  state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_EffectSchedulesItsUpdateOnEntering);

// A cleared candy's leave: an eased shrink and a callback, run and stopped.
void BM_LeaveActionBuiltRunAndStopped(benchmark::State& state) {
  RunningScene running;
  RefPtr<Node> node = Node::create();
  running.scene->addChild(node);
  for (auto _ : state) {
    node->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, 0)), CallFuncN::create([](Node*) {})));
    node->stopAllActions();
  }
}
BENCHMARK(BM_LeaveActionBuiltRunAndStopped);

void BM_ThreeTrackTimelineStart(benchmark::State& state) {
  RunningScene running;
  benchTexture("bench/piece.png");
  LayoutReader reader;
  RefPtr<Node> root = reader.readNodeGraphFromString(kLayout, "bench/pop.ccbi");
  RefPtr<TimelineManager> timelines(reader.getAnimationManager());
  running.scene->addChild(root);
  for (auto _ : state) timelines->runTimeline("pop");
  timelines->stopTimeline();
}
BENCHMARK(BM_ThreeTrackTimelineStart);

void BM_SpriteTextureByPath(benchmark::State& state) {
  RunningScene running;
  RefPtr<Texture> red = benchTexture("game/candy1_0.png"), blue = benchTexture("game/candy2_0.png");
  RefPtr<Sprite> sprite = Sprite::create();
  bool flip = false;
  for (auto _ : state) {
    sprite->setTexture((flip = !flip) ? "game/candy1_0.png" : "game/candy2_0.png");
    benchmark::DoNotOptimize(sprite->getTexture());
  }
}
BENCHMARK(BM_SpriteTextureByPath);

// A layout read again from its cached document, as effects are.
void BM_CachedLayoutRead(benchmark::State& state) {
  RunningScene running;
  benchTexture("bench/piece.png");
  auto dir = std::filesystem::temp_directory_path() / "drupelle-node-churn-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pop.ccbi") << kLayout;
  FileUtils::getInstance()->setSearchPaths({dir.string() + "/"});
  // A move reads a handful of effects in one frame, then a frame goes by.
  constexpr int kReadsPerFrame = 8;
  for (auto _ : state) {
    for (int i = 0; i < kReadsPerFrame; ++i) {
      LayoutReader reader;
      RefPtr<Node> root = reader.readNodeGraphFromFile("pop.ccbi");
      benchmark::DoNotOptimize(root.get());
    }
    Director::getInstance()->mainLoop(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * kReadsPerFrame);
  FileUtils::getInstance()->setSearchPaths({});
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CachedLayoutRead);

}  // namespace

BENCHMARK_MAIN();
