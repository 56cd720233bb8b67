#pragma once
// EngineFixture with the test data directory searched first, for tests
// that read fixture files by their names.
#include "engine/io/FileUtils.h"
#include "support/EngineFixture.h"

class TestDataFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(DRUPELLE_TEST_DATA, true);
  }
  void TearDown() override {
    engine::FileUtils::destroyInstance();
    EngineFixture::TearDown();
  }
};
