#pragma once
// What a step of the board did, for a view to show: plain values only.
#include "node/BoardGeometry.h"
#include "node/BoardTypes.h"

struct BoardEvent {
  enum Kind {
    Cleared,       // cell, points, type: the piece left
    SpecialMade,   // cell, mode: a line left a special
    Blast,         // cell, mode: a special fired
    FloorHit,      // cell: a floor lost a layer
    IceHit,        // cell, amount: ice lost layers
    Moved,         // from, cell: a piece fell
    Entered,       // cell, type: a new piece came in at the top
    GoalProgress,  // goal, amount
    Reshuffled,    // the dead board's candies changed places
    // Obstacles.
    BrickHit,    // cell, amount: a brick lost layers
    DessertHit,  // cell, amount: a dessert lost layers
    BarHit,      // cell: a bar cracked or broke
    JamSpread,   // cell: jam covered it
    // Cakes, bubbles and merge pieces.
    CakeBoxed,    // cell: a cake reached a box and left
    BubbleFreed,  // cell: a bubble went to its goal
    MergeSlid,    // from, cell: a merge piece slid into the merge's cell and left
    Merged,       // cell, type: the merge's piece grew to that stage
    // Props and the bonus.
    PropUsed,     // cell, amount: prop number `amount` acted there
    MovesScored,  // amount, points: the bonus scored the moves left
    StarLanded,   // cell, mode: a move left made the candy there a line special
    // Special pairs and waiting specials.
    WideBlast,  // cell, mode: a line special with a bomb sweeps three rows (H) or three columns (V)
    Converted,  // cell, mode: a colour candy's sweep made a special that waits
  };
  Kind kind;
  BoardPos cell{0, 0};
  BoardPos from{0, 0};
  int points = 0;
  int amount = 0;
  CandyType type = CANDY_NONE;
  ComboMode mode = COMBO_NONE;
  GoalType goal = GOAL_NONE;
};
