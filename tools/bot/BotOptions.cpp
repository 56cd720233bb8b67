/*
 * Turns the argument list of the bot into a BotOptions and holds the help text. Parsing runs in
 * two stages: tables tie each option name to a field and the general command line parser fills
 * them, then a chain of checks refuses combinations that make no sense together. The checks tell a
 * missing option by its default value, so they rely on a freshly constructed BotOptions. The first
 * failed check sets the error text and ends the parse.
 */
#include "BotOptions.h"

#include "automation/CommandLine.h"

// Nothing ties this text to the tables in parseBotOptions, so a new option or a changed rule has
// to be entered in both.
std::string botUsage() {
  return "usage: drupelle-bot --level N|--all --games K|--moves M [--seed S] [--check | --fast [--report DIR] "
         "[--stars]]\n"
         "  --level N   play level N\n"
         "  --all       play every level in turn\n"
         "  --games K   games per level\n"
         "  --moves M   one game of each level in turn, round after round, until M moves\n"
         "  --seed S    seed the games with S instead of the time (same seed, same games)\n"
         "  --check     after every move that settles, check the board: every cell of the\n"
         "              map holds a piece, none is left marked or runs an action, touch\n"
         "              comes back, and the screen's nodes return to the level's start\n"
         "              once the move's effects end; each fault is a line on stderr\n"
         "  --fast      play on the board model alone, without the screen: the same\n"
         "              choices and the same draws, so the same games where the model\n"
         "              rules the level; a level it does not rule yet is left out with\n"
         "              a line on stderr (frames are 0)\n"
         "  --report DIR  with --fast, --games and --seed: also write DIR/levels.md (a\n"
         "              table row per level) and DIR/levels.png (win and three-star rates)\n"
         "  --stars     with --fast: after the level lines, one line per level with\n"
         "              star thresholds (score per move) read off its won games:\n"
         "              \"stars N: ONE TWO THREE\" (scripts/tune-stars writes them)\n"
         "  --help      show this text\n"
         "One line per level: games won, mean stars, mean moves left in the won games,\n"
         "mean score, frames played and wall time; the last line sums up all games.\n"
         "With --check a line before it gives the moves checked, the faults and the\n"
         "resident memory at the start and the end; with --moves, stderr has the same\n"
         "after every round.\n";
}

// Values are stored while parsing goes on, so after a false return the options may be partly
// filled.
bool parseBotOptions(const std::vector<std::string>& args, int levelCount, BotOptions& o, std::string& error) {
  CommandLineOptions options;
  options.valued = {
      {"--level", integerOption(o.level, 1, levelCount)},
      {"--games", integerOption(o.games, 1, 1000000)},
      {"--moves", integerOption(o.moves, 1, 1000000000)},
      {"--report",
       [&o](const std::string& dir) {
         o.report = dir;
         // An empty folder name is refused because an empty report means further down that the
         // option was not given.
         return !dir.empty();
       }},
      {"--seed", integerOption(o.seed, std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), &o.hasSeed)},
  };
  options.flags = {
      {"--all", &o.all}, {"--check", &o.check}, {"--fast", &o.fast}, {"--stars", &o.stars}, {"--help", &o.help}};
  if (!parseCommandLine(args, options, error)) return false;
  // Help skips the combination checks, so --help passes without a level or a game count.
  if (o.help) return true;
  // Level 0 stands for "not given", as the option starts at 1. The two sides are equal when both
  // options are there (true, true) or neither is (false, false).
  if (o.all == (o.level != 0)) {
    error = "give either --level N or --all (see --help)";
    return false;
  }
  // The same test with zeros: --games 5 alone compares false with true and passes.
  if ((o.games == 0) == (o.moves == 0)) {
    error = "give either the games per level with --games K or the moves with --moves M (see --help)";
    return false;
  }
  if (o.fast && o.check) {
    error = "--check checks the play screen, which --fast does not open";
    return false;
  }
  if (o.stars && !o.fast) {
    error = "--stars reads the games of --fast";
    return false;
  }
  // Zero games here means that --moves was given. The seed needs its own flag because 0 is a valid
  // seed.
  if (!o.report.empty() && (!o.fast || o.games == 0 || !o.hasSeed)) {
    error = "--report needs --fast, --games K and --seed S (the same seed writes the same report)";
    return false;
  }
  return true;
}
