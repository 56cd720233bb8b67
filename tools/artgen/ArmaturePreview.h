#pragma once
// A review picture of the armature characters put together from their bone
// pictures by the armature files, in the rest pose and one pose of a
// movement, to check that the pieces join. The game never reads it.
#include <string>

namespace artgen {

// Reads the armature files from `dir`, where the build copies them next to
// the pictures, and writes preview-armatures.png there. Skips (with a note)
// when the files are not there.
void writeArmaturePreview(const std::string& dir);

}  // namespace artgen
