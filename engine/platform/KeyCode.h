#pragma once
// The key codes the loops hand to key-release listeners. The game treats
// both as "back"; a phone reports KEY_BACK, a desktop Escape (KEY_BACK)
// and Backspace (KEY_BACKSPACE).
namespace engine {

enum KeyCode : int {
  KEY_BACK = 6,
  KEY_BACKSPACE = 56,
};

}  // namespace engine
