#pragma once
// The game's one random generator (srand48 / lrand48). Where the game seeds
// it with the time, a fixed seed (--seed N, tests) takes the time's place.
void setFixedRandomSeed(long seed);
void clearFixedRandomSeed();
// Seeds with the fixed seed if one is set, else with the wall clock's seconds.
void seedRandomFromTime();
// A draw of the rules reduced to 0 .. n - 1 (n > 0): the refill, the
// start's fill, the reshuffle, the specials a prop or the bonus makes.
int randomBelow(int n);
// A draw of an effect only (where a flight curves): the same generator,
// but not one of the rules' draws.
int effectRandomBelow(int n);
// Told of every rules' draw, n and the result (null: no one), so a model
// of the board can be handed the very draws the play screen made.
using RandomDrawTap = void (*)(int n, int drawn);
void setRandomDrawTap(RandomDrawTap tap);
