#pragma once
// Where the running binary lies; the build cooks the assets next to it.
#include <string>

// "." when the system does not say.
std::string executableDirectory();
