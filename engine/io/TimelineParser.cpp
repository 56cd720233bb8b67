/*
 * Builds Timeline objects from JSON, working from the outside in: parseTimelines walks the
 * timelines with parseList, and parseTimeline uses it again for tracks and callbacks. Each element
 * is parsed into a fresh item that is kept only if its parser returns true. A bad key therefore
 * costs its whole track, while a bad track or callback leaves the timeline standing. Order matters
 * on the way down: the duration must be known before the tracks, since it bounds key times, and
 * the property before the keys, since it decides the form of their values.
 */
#include "engine/io/TimelineParser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/LayoutFields.h"

namespace engine {

namespace {

// The count must match exactly, so [1, 2, 3] is no position.
bool isNumbers(const nlohmann::json& j, size_t count) {
  return j.is_array() && j.size() == count &&
         std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

// The key value in the form its property takes; false when it has another.
bool readKeyValue(const nlohmann::json& j, TrackProperty property, TrackValue& out, const char*& form) {
  // Each case sets form before it tests the value, so that on failure the caller can name the
  // expected form in its error; out is then unchanged.
  switch (property) {
    case TrackProperty::Position:
      form = "[x, y]";
      if (!isNumbers(j, 2)) return false;
      out = {j[0].get<float>(), j[1].get<float>()};
      return true;
    case TrackProperty::Scale:
      form = "a number or [sx, sy]";
      if (j.is_number()) {
        // One number scales both axes: 2 becomes (2, 2). Filling only x would leave y at 0 and
        // flatten the node.
        out = {j.get<float>(), j.get<float>()};
        return true;
      }
      if (!isNumbers(j, 2)) return false;
      out = {j[0].get<float>(), j[1].get<float>()};
      return true;
    // Channels are not range-checked here; trackChannel clamps them when the value is applied.
    case TrackProperty::Color:
      form = "[r, g, b]";
      if (!isNumbers(j, 3)) return false;
      out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
      return true;
    case TrackProperty::SpriteFrame:
      form = "a picture path";
      if (!j.is_string()) return false;
      out = TrackValue(j.get<std::string>());
      return true;
    case TrackProperty::Visible:
      form = "true or false";
      // Only a JSON boolean passes; the numbers 1 and 0 are refused although the flag is stored
      // that way.
      if (!j.is_boolean()) return false;
      out = {j.get<bool>() ? 1.0f : 0.0f};
      return true;
    // Covers the single-number properties: ScaleX, ScaleY, Rotation and Opacity.
    default:
      form = "a number";
      if (!j.is_number()) return false;
      out = {j.get<float>()};
      return true;
  }
}

// [time, value] or [time, value, easing], times ascending within the timeline.
bool parseKeys(const nlohmann::json& keys, TimelineTrack& track, float duration, const LayoutFields& fields) {
  if (!keys.is_array() || keys.empty()) {
    fields.wrongType("keys", "a list of [time, value, easing]");
    return false;
  }
  // Keys gather in a local list, so track.keys stays null unless every key passes.
  std::vector<TimelineKey> read;
  for (size_t i = 0; i < keys.size(); ++i) {
    const nlohmann::json& key = keys[i];
    // The size tests must come before key[0] and key[2], because indexing a const JSON array past
    // its end is undefined.
    if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number() ||
        (key.size() == 3 && !key[2].is_string())) {
      fields.error("key %zu must be [time, value] or [time, value, easing]", i);
      return false;
    }
    TimelineKey frame;
    frame.time = key[0].get<float>();
    // The small tolerance absorbs float rounding at the end: for a duration of 1.5, a key at 1.5
    // passes and one at 1.6 fails. Equal times are refused too, since valueAt divides by the gap
    // between neighbouring keys.
    if (frame.time < 0 || frame.time > duration + 1e-5f || (!read.empty() && frame.time <= read.back().time)) {
      fields.error("key %zu: time %g is outside the timeline or not after the previous key", i, frame.time);
      return false;
    }
    const char* form = "";
    if (!readKeyValue(key[1], track.property, frame.value, form)) {
      fields.error("key %zu: the value must be %s", i, form);
      return false;
    }
    if (key.size() == 3) frame.easing = key[2].get<std::string>();
    // Looking the curve up once here spares valueAt a search by name on each call.
    frame.curve = easeCurveByName(frame.easing.c_str());
    read.push_back(std::move(frame));
  }
  track.keys = std::make_shared<const std::vector<TimelineKey>>(std::move(read));
  return true;
}

bool parseTrack(const LayoutFields& fields, float duration, TimelineTrack& track) {
  if (!fields.has("node") || !fields.has("property") || !fields.has("keys")) {
    fields.error("a track needs \"node\", \"property\" and \"keys\"");
    return false;
  }
  std::string property;
  if (!fields.getString("node", track.nodeId) || !fields.getString("property", property)) return false;
  // This also stores the property in the track, which parseKeys reads to choose the value form.
  if (!trackPropertyByName(property, track.property)) {
    fields.error("unknown track property \"%s\"", property.c_str());
    return false;
  }
  return parseKeys(*fields.find("keys"), track, duration, fields);
}

// { "time", "name", "target" } or [time, name, target].
bool parseCallback(const nlohmann::json& j, const LayoutFields& fields, TimelineCallbackKey& out) {
  // The short form must spell out its target; only the object form below has a default.
  if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_string() && j[2].is_string()) {
    out.time = j[0].get<float>();
    out.name = j[1].get<std::string>();
    out.target = j[2].get<std::string>();
  } else if (!fields.has("time") || !fields.has("name")) {
    fields.error("a callback needs a \"time\" and a \"name\"");
    return false;
  } else {
    // Set before the fields are read, so it stands when the callback has no target field.
    out.target = "root";
    if (!fields.getFloat("time", out.time) || !fields.getString("name", out.name) ||
        (fields.has("target") && !fields.getString("target", out.target)))
      return false;
  }
  if (out.target != "owner" && out.target != "root") {
    fields.error("callback \"%s\": target must be \"owner\" or \"root\"", out.name.c_str());
    return false;
  }
  return true;
}

// Runs parse(fields, item) on each element of an optional list. A missing list is simply empty,
// and one of the wrong type is reported and leaves out as it was. Each element gets its own path
// for error messages: the second track adds "/tracks/1" to its parent's path.
template <class Item, class Parse>
void parseList(const LayoutFields& parent, const char* key, std::vector<Item>& out, Parse parse) {
  const nlohmann::json* list = parent.find(key);
  if (!list) return;
  if (!list->is_array()) {
    parent.wrongType(key, "a list");
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    LayoutFields fields((*list)[i], parent.file(), parent.path() + "/" + key + "/" + std::to_string(i));
    Item item;
    // A rejected element skips the unknown-field report as well, so its parser's error is not
    // followed by further ones.
    if (!parse(fields, item)) continue;
    fields.reportUnknownFields();
    out.push_back(std::move(item));
  }
}

bool parseTimeline(const LayoutFields& fields, Timeline& timeline) {
  if (!fields.has("name") || !fields.has("duration")) {
    fields.error("a timeline needs a \"name\" and a \"duration\"");
    return false;
  }
  if (!fields.getString("name", timeline.name) || !fields.getFloat("duration", timeline.duration)) return false;
  // Zero is allowed; such a timeline can hold keys only at its very start.
  if (timeline.duration < 0) {
    fields.error("timeline \"%s\": the duration must not be negative", timeline.name.c_str());
    return false;
  }
  // The results of these two reads are ignored, so neither field can cause the timeline to be
  // rejected.
  fields.getBool("autoplay", timeline.autoplay);
  fields.getString("next", timeline.next);
  parseList(fields, "tracks", timeline.tracks,
            [&](const LayoutFields& f, TimelineTrack& track) { return parseTrack(f, timeline.duration, track); });
  // The raw JSON is passed along with the fields because a callback may be a plain array.
  parseList(fields, "callbacks", timeline.callbacks,
            [](const LayoutFields& f, TimelineCallbackKey& key) { return parseCallback(f.object(), f, key); });
  // Callbacks may be listed in any order, unlike keys, but TimelineClock walks them forward and
  // stops at the first one not yet due. The stable sort keeps callbacks with equal times in file
  // order: A at 1, B at 0.2, C at 1 become B, A, C.
  std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                   [](const TimelineCallbackKey& a, const TimelineCallbackKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

TimelineList parseTimelines(const LayoutFields& document) {
  std::vector<Timeline> read;
  parseList(document, "timelines", read, parseTimeline);
  TimelineList timelines;
  for (auto& timeline : read) {
    // The first definition of a name wins: "idle", "walk", "idle" yields two timelines and one
    // error.
    bool duplicate = std::any_of(timelines.begin(), timelines.end(),
                                 [&](const std::shared_ptr<Timeline>& t) { return t->name == timeline.name; });
    if (duplicate) {
      // The error points at the whole list because rejected timelines are absent from read, so a
      // position there need not match the one in the document.
      LayoutFields(document.object(), document.file(), "/timelines")
          .error("timeline \"%s\" is defined twice", timeline.name.c_str());
      continue;
    }
    timelines.push_back(std::make_shared<Timeline>(std::move(timeline)));
  }
  return timelines;
}

}  // namespace engine
