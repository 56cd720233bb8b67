#pragma once
// Effects of the play board: matches, cascades, specials and obstacles.
#include "Signal.h"

namespace soundgen {

// A match pop with a note on top; level 0 is a plain match, each cascade
// level 1..4 an arpeggio one step higher.
Mono cascadePop(int level);
Mono specialCreated();  // bright chime
Mono bombBlast();       // low thud
Mono lineBlast();       // a bright sweep across the board
Mono colourBlast();     // a magic run over two octaves
Mono mergeBloop();      // two tones meeting in one
Mono floorCrush();      // a soft crack
Mono brickCrumble();    // biscuit breaking
Mono iceCrack();        // glass cracking
Mono dessertBite();     // a squishy, sweet pop
Mono bubblePop();
Mono barKnock();  // a wooden rod hit
Mono jamSquelch();

}  // namespace soundgen
