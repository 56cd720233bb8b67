#pragma once
// What automation reads of the host side: the messages the game sent it,
// for the state dump's "host" list. The host keeps them; the game only
// sends through HostBridge.
#include "engine/base/Value.h"

class HostMessageLog {
 public:
  virtual ~HostMessageLog() = default;
  // [{"name": ..., "params": {...}}, ...], oldest first; a message without
  // parameters shows {}.
  virtual engine::Value messagesAsValue() const = 0;
};
