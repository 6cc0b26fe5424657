#pragma once
// The running stage written as one canonical line, so that two runs can be
// compared frame by frame: equal lines mean equal play.  Doubles are written
// as the 16 hexadecimal digits of their bits, so nothing is lost to
// rounding.  The line, in order:
//   f=<play frame>/<sub-steps run> seed=<stage seed> rand=<game generator state>
//   scroll=<x>,<y> time=<seconds left>,<frames played> end=<end request>
//   then per character (the hero first, then the computer's characters):
//   | c<key> <x>,<y> v=<vx>,<vy> m=<move vx>,<move vy> i=<impact vx>,<impact vy>
//     hp=<hp> sp=<sp> f=<flags> inv=<invincible> fl=<flow>.<command>,...
//     [var=<n>:<value>,...]
//   per shot: | s<key> o=<owner> <x>,<y> v=<vx>,<vy> r=<range>,<life>
//   per item: | i<key> <x>,<y> a=<active><on screen> l=<life>
//   | sv=<n>:<value>,... cv=<n>:<value>,... (the non-zero stage and
//     common variables by their index)
//   | score=<stage>,<total> lives=<lives>
// The flags are one digit each: facing, dead, landed, in the air, jump,
// second jump, hit left, right, top, bottom, on a block character, active,
// on screen.
#include <cstdint>
#include <string>

class cGameState;

// The line of `game` and the objects of the running stage.
std::string StateLine(const cGameState& game);
// 64-bit FNV-1a over the bytes of `line`.
uint64_t StateLineHash(const std::string& line);
// The line followed by " hash=" and its hash in 16 hexadecimal digits.
std::string StateLineWithHash(const cGameState& game);
