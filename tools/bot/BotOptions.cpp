/*
 * Turns the bot's arguments into a filled BotOptions and supplies its help text. The shared parser
 * checks each number's range and stores it in the options; rules that span several options are
 * checked afterwards, and --help skips them.
 */
#include "BotOptions.h"

#include "automation/CommandLine.h"

std::string botUsage() {
  return "usage: drupelle-bot --level N|--all --games K [--seed S]\n"
         "  --level N   play level N\n"
         "  --all       play every level in turn\n"
         "  --games K   games per level\n"
         "  --seed S    seed the games with S instead of the time (same seed, same games)\n"
         "  --help      show this text\n"
         "One line per level: games won, mean stars, mean moves left in the won games,\n"
         "mean score, frames played and wall time; the last line sums up all games.\n";
}

bool parseBotOptions(const std::vector<std::string>& args, int levelCount, BotOptions& o, std::string& error) {
  CommandLineOptions options;
  options.valued = {
      {"--level", integerOption(o.level, 1, levelCount)},
      {"--games", integerOption(o.games, 1, 1000000)},
      {"--seed", integerOption(o.seed, std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), &o.hasSeed)},
  };
  options.flags = {{"--all", &o.all}, {"--help", &o.help}};
  if (!parseCommandLine(args, options, error)) return false;
  if (o.help) return true;
  // A level of 0 means none was given, since the accepted range starts at 1. Equality therefore
  // catches both mistakes: --all with --level 5 compares true with true, neither of them false
  // with false.
  if (o.all == (o.level != 0)) {
    error = "give either --level N or --all (see --help)";
    return false;
  }
  if (o.games == 0) {
    error = "give the number of games per level with --games K (see --help)";
    return false;
  }
  return true;
}
