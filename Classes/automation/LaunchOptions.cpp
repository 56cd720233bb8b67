/*
 * Builds a table of setters and flag pointers for parseCommandLine, which walks the arguments. The
 * setters write straight into the caller's LaunchOptions, some of them before they judge the
 * value, so its fields count only when parsing returns true.
 */
#include "automation/LaunchOptions.h"

#include "automation/CommandLine.h"
#include "data/DataHandle.h"

namespace {

// Splits at the first 'x': "480x800" gives 480 and 800, while "480x800x2" leaves "800x2", which is
// no integer. Both sides must lie in 64 to 8192, and w and h stay untouched on failure.
bool parseFrame(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t a = 0, b = 0;
  if (!parseInteger(text.substr(0, x), a) || !parseInteger(text.substr(x + 1), b)) return false;
  if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = int(a);
  h = int(b);
  return true;
}

}  // namespace

std::string launchUsage() {
  // The defaults and the level range are plain text here, so a change to LaunchOptions or
  // DataHandle::kLevelCount must be repeated by hand.
  return "usage: drupelle [options]\n"
         "  --assets DIR      add an asset directory that wins over the built-in ones (repeatable)\n"
         "  --data DIR        keep the saved data in DIR (default: $XDG_DATA_HOME/drupelle)\n"
         "  --frame WxH       frame size in pixels (default 480x800)\n"
         "  --seed N          seed the random numbers with N instead of the time\n"
         "  --clock EPOCH     fix the wall clock at EPOCH seconds\n"
         "  --start SCREEN    menu, map or play (default menu)\n"
         "  --level N         the level 1 - 158 for --start map/play (default 1)\n"
         "  --headless        run without a window\n"
         "  --window          run a --script in a window\n"
         "  --script FILE     run automation commands from FILE, then exit (implies --headless)\n"
         "  --frame-times FILE  write how long each frame took (ms, one a line) to FILE at the end\n"
         "  --store ok|fail   whether simulated store purchases succeed (default ok)\n"
         "  --mute            play no sound\n"
         "  --help            show this text\n";
}

bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& o, std::string& error) {
  CommandLineOptions options;
  options.valued = {
      {"--assets",
       [&](const std::string& v) {
         // Repeated options add up in the order given, which keeps the first directory in front as
         // the winning overlay.
         o.assetDirs.push_back(v);
         return !v.empty();
       }},
      {"--data",
       [&](const std::string& v) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--frame", [&](const std::string& v) { return parseFrame(v, o.frameWidth, o.frameHeight); }},
      {"--seed", integerOption(o.seed, std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), &o.hasSeed)},
      // A negative start would mean the system clock; the saved records refuse times past 2^53.
      {"--clock", integerOption(o.clock, 0, int64_t(1) << 53, &o.hasClock)},
      {"--start",
       [&](const std::string& v) {
         o.start = v;
         return v == "menu" || v == "map" || v == "play";
       }},
      {"--level", integerOption(o.level, 1, DataHandle::kLevelCount)},
      {"--script",
       [&](const std::string& v) {
         o.scriptPath = v;
         return !v.empty();
       }},
      {"--frame-times",
       [&](const std::string& v) {
         o.frameTimesPath = v;
         return !v.empty();
       }},
      {"--store",
       [&](const std::string& v) {
         // Anything but "fail" stores false; the next line is what refuses words other than the
         // two known ones.
         o.storeFails = v == "fail";
         return v == "ok" || v == "fail";
       }},
  };
  // These point at the caller's fields, so `o` has to outlive the parse; the table itself is gone
  // when this function returns.
  options.flags = {{"--headless", &o.headless}, {"--window", &o.window}, {"--mute", &o.mute}, {"--help", &o.help}};
  return parseCommandLine(args, options, error);
}
