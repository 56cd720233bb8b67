#pragma once
// A fresh director with a running scene, advanced frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* director = engine::Director::getInstance();
    director->reset();
    scene = engine::Scene::create();
    director->runWithScene(scene);
  }
  void TearDown() override { engine::Director::getInstance()->reset(); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
  }

  engine::RefPtr<engine::Scene> scene;
};
