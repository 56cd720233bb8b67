/*
 * Serialises cooked levels into one property list string, in the order of the vector. Each level
 * becomes a key and a dictionary, with the two helpers producing one line per field. Text is
 * copied through unchanged, so the values must already be fit for XML.
 */
#include "CatalogueWriter.h"

#include <sstream>

namespace levelgen {
namespace {

// Taking an int makes flags come out as digits, in the same integer element as the counts.
void integer(std::ostringstream& out, const char* key, int value) {
  out << "    <key>" << key << "</key><integer>" << value << "</integer>\n";
}

void text(std::ostringstream& out, const char* key, const std::string& value) {
  out << "    <key>" << key << "</key><string>" << value << "</string>\n";
}

}  // namespace

// An empty vector still gives a complete list with an empty dictionary.
std::string writeCatalogue(const std::vector<CookedLevel>& levels) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- Written by levelgen from its recipes; change the recipes, not this file. -->\n"
      << "<plist version=\"1.0\">\n"
      << "<dict>\n";
  // The level number is the key, so numbers must be unique for a reader to find every level.
  for (const CookedLevel& level : levels) {
    const LevelInfo& i = level.info;
    out << "  <!-- " << level.number << ": " << level.name << " -->\n"
        << "  <key>" << level.number << "</key>\n"
        << "  <dict>\n";
    integer(out, "levelType", i.levelType);
    integer(out, "typeCount", i.typeCount);
    integer(out, "stepCount", i.stepCount);
    integer(out, "isDrop", i.isDrop);
    integer(out, "star_1", i.star_1);
    integer(out, "star_2", i.star_2);
    integer(out, "star_3", i.star_3);
    text(out, "candys", i.candys);
    text(out, "dropCols", i.dropCols);
    text(out, "bubbleDropCols", i.bubbleDropCols);
    text(out, "cakeDropCols", i.cakeDropCols);
    // The four goal slots are written for each level, whatever number of goals it uses.
    integer(out, "taskType1", i.taskType1);
    integer(out, "taskCount1", i.taskCount1);
    integer(out, "taskType2", i.taskType2);
    integer(out, "taskCount2", i.taskCount2);
    integer(out, "taskType3", i.taskType3);
    integer(out, "taskCount3", i.taskCount3);
    integer(out, "taskType4", i.taskType4);
    integer(out, "taskCount4", i.taskCount4);
    integer(out, "unlockProps", i.unlockProps);
    integer(out, "unlockPropsNum", i.unlockPropsNum);
    integer(out, "isSuperStarTime", i.isSuperStarTime);
    integer(out, "isRate", i.isRate);
    out << "  </dict>\n";
  }
  out << "</dict>\n"
      << "</plist>\n";
  return out.str();
}

}  // namespace levelgen
