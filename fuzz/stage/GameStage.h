#pragma once
// For targets that run the game's own code over what they read: the
// settings store in the scratch folder, a fixed clock and seed, and the
// game's data handle made from the assets' catalogue.
namespace fuzz {

// Once; later calls do nothing.
void setUpGame();

}  // namespace fuzz
