#pragma once
// What the engine asks of the layers above it.  Each hook has a default
// that does the plain thing; the play layer (and tests) install their own.
#include <cstdint>
#include <functional>
#include <string>

class cChara;
struct SHOTSPAWN;
class cHero;
class cItem;

struct cEngineHooks {
  // Plays entry `index` of the loaded sound table (the system sounds first).
  std::function<void(int32_t index)> requestSound;
  // Starts a character's own character effect with its play mode and loop
  // flag; the default starts it on the character's effect state.
  std::function<void(cChara& chara, int32_t effect, int32_t type, int32_t loop)> startCharaEffect;
  // Starts the animation effect `effect` where a hit landed, between the
  // struck box and the striking box (left, top, right, bottom), at the
  // striker's size, and adds it to the stage's effects.
  std::function<void(int32_t effect, const double* struck, const double* striking, int32_t size)>
      startHitEffect;
  // Sees every emission of a formation before it is made; returning true
  // keeps it from being made (tests watch the formations through it).
  std::function<bool(const SHOTSPAWN& spawn)> spawnTap;
  // Applies an item to the hero (gain, sound, item commands) and returns
  // the commands' result; the default is the item rules' ApplyItem.
  std::function<int32_t(cItem& item, cHero& hero)> applyItem;
  // Shows the icon of a taken item (graphic kind, picture, pattern) over
  // the hero; the default shows nothing.
  std::function<void(cHero& hero, int32_t kind, int32_t index, int32_t pattern)> showItemMessage;
  // Sees every trigger a character fires, before the flows it starts;
  // empty by default (tests record the triggers through it).
  std::function<void(cChara& chara, int32_t trigger)> triggerFired;
};

// The installed hooks; ResetEngineHooks puts the defaults back.
cEngineHooks& EngineHooks();
void ResetEngineHooks();

// Plays entry `index` of the loaded sound table through the hook, when one
// is installed.
void EngineSound(int32_t index);
// A definition's sound by its database number: nothing for 0, else entry
// number + 16 through the hook.
void EngineUserSound(int32_t id);
