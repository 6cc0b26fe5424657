#pragma once
// What drawing a character advances each drawn frame, apart from the
// pixels: its animations, its character effect and its HP and SP gauges,
// and the blink of the hero's box display.
#include <cstdint>

class cChara;
class cHero;
struct cGaugeAnim;

// Unless frozen, ticks the own sequencer and every command animation that
// is not paused; one whose tick reaches the end of its steps is removed,
// the others count their remaining time down by 1.  Returns the picture
// to draw: the first running command animation's, else the own one's.
int32_t UpdateCharaAnimes(cChara& chara, int32_t frozen);
// Steps the running character effect without drawing it; 1 when it ended.
int32_t StepCharaEffect(cChara& chara, int32_t frozen);
// One drawn frame of a gauge: nothing while its timer is 0 or the
// character is dead; else the timer counts down and, while it is still 60
// or more, the shown difference shrinks by its step (then it is 0).
// Returns 1 when the gauge is shown this frame.
int32_t TickGauge(const cChara& chara, cGaugeAnim& gauge);
// The blink counters of the hero's shown boxes advance, wrapping at 32.
void TickBoxDisplay(cHero& hero);
