#pragma once
// The game's one random generator (srand48 / lrand48). Where the game seeds
// it with the time, a fixed seed (--seed N, tests) takes the time's place.
void setFixedRandomSeed(long seed);
void clearFixedRandomSeed();
// Seeds with the fixed seed if one is set, else with the wall clock's seconds.
void seedRandomFromTime();
// A draw reduced to 0 .. n - 1 (n > 0).
int randomBelow(int n);
