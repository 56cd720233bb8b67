#pragma once
// What each day of the seven-day login calendar gives: gems that grow
// through the week, and on day 7 a prize that changes from week to week.
#include "data/Prize.h"

// The prize of `day` (1 - 7) in reward week `rewardWeek` (getRewardIndex());
// an empty prize for any other day.
Prize dailyRewardPrize(int day, int rewardWeek);
