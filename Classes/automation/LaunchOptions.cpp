#include "automation/LaunchOptions.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool parseInt64(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = v;
  return true;
}

bool parseFrame(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t a = 0, b = 0;
  if (!parseInt64(text.substr(0, x), a) || !parseInt64(text.substr(x + 1), b)) return false;
  if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = int(a);
  h = int(b);
  return true;
}

}  // namespace

std::string launchUsage() {
  return "usage: drupelle [options]\n"
         "  --assets DIR      add an asset directory that wins over the built-in ones (repeatable)\n"
         "  --data DIR        keep the saved data in DIR (default: $XDG_DATA_HOME/drupelle)\n"
         "  --frame WxH       frame size in pixels (default 480x800)\n"
         "  --seed N          seed the random numbers with N instead of the time\n"
         "  --clock EPOCH     fix the wall clock at EPOCH seconds\n"
         "  --start SCREEN    menu, map or play (default menu)\n"
         "  --level N         the level for --start map/play (default 1)\n"
         "  --headless        run without a window\n"
         "  --window          run a --script in a window\n"
         "  --script FILE     run automation commands from FILE, then exit (implies --headless)\n"
         "  --store ok|fail   whether simulated store purchases succeed (default ok)\n"
         "  --mute            play no sound\n"
         "  --help            show this text\n";
}

bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& o, std::string& error) {
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--assets", [&](const std::string& v) { o.assetDirs.push_back(v); return !v.empty(); }},
      {"--data", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
      {"--frame", [&](const std::string& v) { return parseFrame(v, o.frameWidth, o.frameHeight); }},
      {"--seed", [&](const std::string& v) {
         int64_t n = 0;
         o.hasSeed = parseInt64(v, n);
         o.seed = long(n);
         return o.hasSeed;
       }},
      {"--clock", [&](const std::string& v) { return o.hasClock = parseInt64(v, o.clock); }},
      {"--start", [&](const std::string& v) {
         o.start = v;
         return v == "menu" || v == "map" || v == "play";
       }},
      {"--level", [&](const std::string& v) {
         int64_t n = 0;
         if (!parseInt64(v, n) || n < 1) return false;
         o.level = int(n);
         return true;
       }},
      {"--script", [&](const std::string& v) { o.scriptPath = v; return !v.empty(); }},
      {"--store", [&](const std::string& v) {
         o.storeFails = v == "fail";
         return v == "ok" || v == "fail";
       }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--window", &o.window}, {"--mute", &o.mute}, {"--help", &o.help}};

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      error = "unknown option '" + arg + "' (see --help)";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (!v->second(value)) {
      error = "bad value '" + value + "' for " + arg;
      return false;
    }
  }
  return true;
}
