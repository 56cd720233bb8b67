/*
 * Finds what a finished move has left behind on the play screen, and puts it into words.
 * levelStarted records the frame, which is the tree of nodes without the pieces that come and go,
 * along with the children of each star picture. checkBoard judges the grid and needs no such
 * record, while frameReturned and frameDifferences compare the present tree with it, so
 * levelStarted must run before them. frameReturned compares one total and suits repeated asking;
 * frameDifferences counts by kind to say what has changed.
 */
#include "SettledBoardCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"
#include "layer/GoalFlights.h"

namespace {

// The name a node is counted under: its actual class, not the Node it is passed as, and its own
// name in quotes when it has one. The readable class name is worked out once per class and kept,
// since a count asks for it at every node.
std::string kindOf(const engine::Node& node) {
  static std::map<std::type_index, std::string> classNames;
  auto [it, added] = classNames.try_emplace(typeid(node));
  if (added) {
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller, hence the free below,
    // which accepts null. If demangling fails, the raw name serves as well, as it only has to be
    // the same each time.
    char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    it->second = status == 0 && name ? name : typeid(node).name();
    std::free(name);
  }
  return node.getName().empty() ? it->second : it->second + " \"" + node.getName() + "\"";
}

// Looks among the layer's direct children only. Null means there are no flights, and the callers
// take it so.
const GoalFlights* goalFlightsOf(const GamePlayLayer& play) {
  for (const auto& child : play.getChildren())
    if (auto* flights = dynamic_cast<const GoalFlights*>(child.get())) return flights;
  return nullptr;
}

// The nodes counted apart from the frame, each with its subtree: the
// board's pieces, the star pictures, which earned stars decorate, and the
// goal flights' candies, a pool that grows to the most that fly at once.
std::set<const engine::Node*> countedApart(const GamePlayLayer& play) {
  std::set<const engine::Node*> apart;
  for (const Candy* candy : play.candyGrid)
    if (candy) apart.insert(candy);
  // Parked candies are looked up among the board node's children, so they stay out of the count
  // even when no cell holds them.
  if (play.boardNode)
    for (const auto& child : play.boardNode->getChildren())
      if (auto* candy = dynamic_cast<const Candy*>(child.get()); candy && candy->isParked()) apart.insert(candy);
  auto add = [&apart](const auto& list) {
    for (const auto& piece : list) apart.insert(piece.get());
  };
  add(play.mapBgList);
  add(play.jamList);
  add(play.iceList);
  add(play.iceBgList);
  add(play.brickList);
  add(play.zhuziList);
  add(play.cakeBoxList);
  for (const auto& [star, sprite] : play.starSprites) apart.insert(sprite.get());
  // Only the candies are set apart; the GoalFlights node itself still counts as part of the frame.
  if (const GoalFlights* flights = goalFlightsOf(play))
    for (const auto& candy : flights->getChildren()) apart.insert(candy.get());
  return apart;
}

// Counts each node under its kind and its parent's, in the form "A on B", so a node that turns up
// in a new place shows even if its class is common elsewhere. A node set apart ends the walk
// there, which leaves out its whole subtree.
void countFrame(const engine::Node& node, const std::set<const engine::Node*>& apart,
                std::map<std::string, int>& frame) {
  if (apart.count(&node)) return;
  std::string key = kindOf(node);
  if (const engine::Node* parent = node.getParent()) key += " on " + kindOf(*parent);
  ++frame[key];
  for (const auto& child : node.getChildren()) countFrame(*child, apart, frame);
}

// The same walk without building any names. It must skip exactly what the walk above skips, so
// that its total equals the sum of that map.
size_t countFrame(const engine::Node& node, const std::set<const engine::Node*>& apart) {
  if (apart.count(&node)) return 0;
  size_t n = 1;
  for (const auto& child : node.getChildren()) n += countFrame(*child, apart);
  return n;
}

std::map<std::string, int> frameOf(const GamePlayLayer& play) {
  std::map<std::string, int> frame;
  countFrame(play, countedApart(play), frame);
  return frame;
}

std::string cellName(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

// The flags a move's passes set on a piece and clear before the move ends.
std::string marksOf(const Candy& c) {
  // An empty result means that no mark is left, which is what checkBoard tests for.
  std::string marks;
  auto mark = [&marks](bool set, const char* name) {
    if (set) marks += std::string(marks.empty() ? "" : " ") + name;
  };
  mark(c.getIsNeedRemove(), "needRemove");
  mark(c.getIsRemoveItem(), "removeItem");
  mark(c.getIsRemoveAction(), "removeAction");
  mark(c.getRemoveMode() != REMOVE_NONE, "removeMode");
  mark(c.getIsNeedHeti(), "needMerge");
  mark(c.getIsHetiItem(), "mergeItem");
  mark(c.getIgnoreCombo(), "ignoreCombo");
  mark(c.getComboPlaying(), "comboPlaying");
  mark(c.getIgnoreComboAction(), "ignoreComboAction");
  mark(c.getComboAction() != COMBO_NONE, "comboAction");
  mark(c.getIgnoreCheck(), "ignoreCheck");
  mark(c.getIsNewAddDrop(), "newAddDrop");
  mark(c.getIsIceUnlockAction(), "iceUnlock");
  mark(c.getIsBrickUnlockAction(), "brickUnlock");
  mark(c.getIsDessertUnlockAction(), "dessertUnlock");
  return marks;
}

}  // namespace

// Takes the record the later comparisons rest on, so the screen should be at rest, with no effect
// nodes about. The star pictures are set apart from the frame, so their children are noted star by
// star. Calling it again replaces the whole record.
void SettledBoardCheck::levelStarted(const GamePlayLayer& play) {
  frameAtStart_ = frameOf(play);
  frameSizeAtStart_ = countFrame(play, countedApart(play));
  starChildrenAtStart_.clear();
  for (const auto& [star, sprite] : play.starSprites)
    if (sprite) starChildrenAtStart_[star] = sprite->getChildrenCount();
  starsAtStart_ = play.starCount();
}

std::vector<std::string> SettledBoardCheck::checkBoard(const GamePlayLayer& play) const {
  std::vector<std::string> faults;
  // Pieces met so far, to catch one piece held by two cells; the fault names the later cell.
  std::set<const Candy*> seen;
  for (int row = 0; row < play.rowCount; ++row) {
    for (int col = 0; col < play.colCount; ++col) {
      const std::string cell = "cell " + cellName(row, col);
      const Candy* candy = play.getCandyByRowCol(row, col);
      // Cells off the map keep a place holder of no type, or nothing.
      const bool onMap = play.borderLayer && play.borderLayer->withinMap(row, col);
      const bool piece = candy && candy->getCandyType() != CANDY_NONE;
      // One comparison covers both faults: a cell on the map without a piece, and a piece where
      // there is no map.
      if (onMap != piece) faults.push_back(cell + (onMap ? " holds no piece" : ", off the map, holds a piece"));
      // An empty cell has nothing more to check, and if it lies on the map its fault is already
      // noted.
      if (!candy) continue;
      if (!seen.insert(candy).second) faults.push_back(cell + " holds the piece of another cell");
      if (candy->isParked() || candy->getParent() != play.boardNode.get())
        faults.push_back(cell + " holds a piece that is not on the board");
      // A piece keeps its own row and column beside its place in the grid, and the two must agree.
      // A piece in cell (2,3) that still says (2,4) is reported here.
      if (candy->getRow() != row || candy->getCol() != col)
        faults.push_back(cell + " holds a piece that takes itself for " + cellName(candy->getRow(), candy->getCol()));
      if (std::string marks = marksOf(*candy); !marks.empty()) faults.push_back(cell + " is left marked: " + marks);
      // Once a move has settled no piece should still be animated; an action left running could go
      // on moving or changing it.
      if (int actions = candy->getNumberOfRunningActions())
        faults.push_back(cell + "'s piece runs " + std::to_string(actions) + " action(s)");
    }
  }
  // A piece of an obstacle list is one the board still shows.
  auto shown = [&faults](const auto& list, const char* what) {
    // Generic because the lists hold different piece types; it needs only a parent, a row and a
    // column from them.
    for (const auto& piece : list)
      if (!piece->getParent())
        faults.push_back(std::string(what) + " of " + cellName(piece->getRow(), piece->getCol()) +
                         " is listed but off the board");
  };
  shown(play.mapBgList, "the floor");
  shown(play.jamList, "the jam");
  shown(play.iceList, "the ice");
  shown(play.iceBgList, "the floor under the ice");
  shown(play.brickList, "the brick");
  shown(play.zhuziList, "the bar");
  shown(play.cakeBoxList, "the cake box");
  if (!play.canTouch()) faults.push_back("touch is off");
  return faults;
}

// The flights are asked first: their candies are set apart, so the count would not show them in
// the air, and while any fly the tree need not be walked. Only totals are compared, so a node lost
// and another gained cancel out here and show up in frameDifferences.
bool SettledBoardCheck::frameReturned(const GamePlayLayer& play) const {
  const GoalFlights* flights = goalFlightsOf(play);
  return (!flights || flights->flying() == 0) && countFrame(play, countedApart(play)) == frameSizeAtStart_;
}

std::vector<std::string> SettledBoardCheck::frameDifferences(const GamePlayLayer& play) const {
  std::vector<std::string> faults;
  const std::map<std::string, int> frame = frameOf(play);
  // The kinds of both counts together, so that one which has vanished and one which is new are
  // each compared with 0.
  std::set<std::string> kinds;
  for (const auto& [kind, n] : frame) kinds.insert(kind);
  for (const auto& [kind, n] : frameAtStart_) kinds.insert(kind);
  for (const std::string& kind : kinds) {
    auto now = frame.find(kind), then = frameAtStart_.find(kind);
    const int a = now == frame.end() ? 0 : now->second, b = then == frameAtStart_.end() ? 0 : then->second;
    if (a != b)
      faults.push_back(std::to_string(a) + " nodes " + kind + " where the level started with " + std::to_string(b));
  }
  if (const GoalFlights* flights = goalFlightsOf(play); flights && flights->flying() > 0)
    faults.push_back(std::to_string(flights->flying()) + " candies still fly to their goals");
  // An earned star twinkles from then on: one more child of its picture.
  for (const auto& [star, children] : starChildrenAtStart_) {
    auto it = play.starSprites.find(star);
    // A star whose picture is gone counts as having 0 children.
    const size_t now = it != play.starSprites.end() && it->second ? it->second->getChildrenCount() : 0;
    // Only stars earned since the start are due the extra child; one earned before had it counted
    // already. With 0 stars at the start and 2 now, stars 1 and 2 expect one more and star 3 the
    // same as before.
    const size_t expected = children + (star > starsAtStart_ && star <= play.starCount() ? 1 : 0);
    if (now != expected)
      faults.push_back("star " + std::to_string(star) + "'s picture has " + std::to_string(now) + " children, not " +
                       std::to_string(expected));
  }
  return faults;
}
