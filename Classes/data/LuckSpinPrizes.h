#pragma once
// The prize wheel's rules: eight sectors of 45 degrees, each with its
// prize, and the sectors a spin may land on, which depend on how many
// spins of the same kind (free or paid) came before, so that rare prizes
// come only to players who keep spinning and milestone spins always give
// the 100 gems.
#include <vector>

#include "data/Prize.h"

constexpr int kLuckSpinSectors = 8;
constexpr int kLuckSpinSectorDegrees = 360 / kLuckSpinSectors;
constexpr int kPaidSpinGems = 30;

// The prize of sector 0 - 7; an empty prize for any other number.
Prize luckSpinPrize(int sector);

// The sectors the next spin chooses from, in drawing order; `spinsBefore`
// counts the earlier spins of that kind.
std::vector<int> luckSpinCandidates(bool free, int spinsBefore);

// The wheel's turn in whole degrees, 0 - 359, whatever the sign or number
// of turns (the fraction is dropped).
int wholeTurnDegrees(float rotation);
// The sector under the pointer at that rotation.
int luckSpinSectorAt(float rotation);
