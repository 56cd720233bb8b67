#pragma once
// How full the star bar is for a score, and the star its band earns. The
// thresholds are the level's move count times its three per-move scores;
// stars 1 - 3 sit at 45, 60 and 75 percent.
struct StarBarFill {
  float percent = 0;  // 0 - 100
  int star = 0;       // 0 below the first threshold
};

StarBarFill starBarFill(int score, int threshold1, int threshold2, int threshold3);
