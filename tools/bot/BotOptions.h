#pragma once
// The command line of drupelle-bot. Parsing never exits: it returns an
// error text for the caller to print (exit code 2).
#include <string>
#include <vector>

struct BotOptions {
  int level = 0;  // 0 with `all`
  bool all = false;
  int games = 0;
  long moves = 0;  // with --moves: games in turn until this many moves, instead of `games`
  bool check = false;
  bool fast = false;   // on the board model alone, not on the screen
  bool stars = false;  // with --fast: print star thresholds read off the won games
  std::string report;  // with --fast and --seed: the folder to write the level report into
  bool hasSeed = false;
  long seed = 0;
  bool help = false;
};

// False with `error` set on an unknown option, a bad value, or a missing
// --level / --all or --games / --moves.
bool parseBotOptions(const std::vector<std::string>& args, int levelCount, BotOptions& options, std::string& error);
std::string botUsage();
