#pragma once
// The bridge reset around each test, with `host` installed as its host side.
#include "app/HostBridge.h"
#include "support/EngineFixture.h"

template <class Host>
class HostBridgeFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
  }
  void TearDown() override {
    HostBridge::resetForTests();
    EngineFixture::TearDown();
  }

  Host host;
};
