#pragma once
// The commands that change a character's relations and states rather than
// its motion: choosing a target, switching a state, erasing characters or
// shots, changing the graphic or the basic animation set, and playing an
// animation on the character.  Item commands share the bodies.
#include <cstdint>

class cChara;
class cEdCmd;

// Takes `victim` out of play: a computer character gets its vanish flag,
// a user-operated one HP 0.  When the victim is not `self` the play step is
// told to handle the death at once.
void KillChara(cChara& victim, const cChara& self);
// Kills every living child of `c` and the children's children, deepest
// first; below 1000 generations it stops.  With `shots` each child's own
// shots go too.  `self` is the character running the command.
void VanishChildren(const cChara& self, cChara& c, int32_t depth, int32_t shots);
// Erases the shots `c` owns (only flags them while the shot list is being
// walked).
void RemoveChildShots(cChara& c);

int32_t CmdSetTarget(cChara& c, const cEdCmd& cmd);
int32_t CmdStatusOp2(cChara& c, const cEdCmd& cmd);
int32_t CmdVanish(cChara& c, const cEdCmd& cmd);
int32_t CmdChangeGraphic(cChara& c, const cEdCmd& cmd);
int32_t CmdChangeAnimeSet(cChara& c, const cEdCmd& cmd);
int32_t CmdPlayAnime(cChara& c, const cEdCmd& cmd);
