#pragma once
// The content the game cannot run without: the main menu, the level map
// and the strip of level buttons on it, the play screen, the start panel
// that opens every level, the candy, the win popup that records a level's
// stars, and the level catalogue. One of them unreadable ends the run with
// its reader's error line, one line of ours and exit code 3: checked at
// start-up, and again where a screen reads one, since a file can break
// while the game runs. Any other content that fails is left out and the
// game goes on.
#include <string>

constexpr int kBrokenContentExit = 3;

// Reads every essential file once; false after asking the run to end.
bool checkEssentialContent();
// For a read of `file` that gave nothing the game can use: asks the run
// to end when the file is essential, and says whether it did.
bool endIfEssential(const std::string& file);
