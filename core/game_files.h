#pragma once
// How large one of the game's own data files may be: a stage, System.dat,
// each of the ten databases, WorldMap.dat and the common palette.  The
// limit is far above the largest file of each kind the kit makes, so that
// only a damaged file (or one put there by hand) goes beyond it; such a
// file is refused by its size before any of it is read, and fails as a
// damaged one does, with its own box.  (Pictures, MIDI files and sound
// effects have limits of their own; Ogg music is streamed.)
//   stage      mostly its placed objects: a placed block takes 72 bytes
//              (its name, its place, its settings), so 256 MiB holds 3.7
//              million of them, every tile of a 1,900 x 1,900-tile map;
//              the demo's largest stage, 90 x 15 tiles, takes 48 KB.  It
//              is over four times the 58 MB stage the replay limit makes
//              room for (project/user_files.h), so that the replay of any
//              stage the player loads stays within that limit.
//   palette    the definitions a stage's palette holds, without its map:
//              the stage's limit
//   world map  the grid at its largest is 16M cells of 4 bytes (64 MiB);
//              256 MiB is four times that, icons and chips besides
//   System.dat settings, menus and texts: 2.5 KB in the demo, lists of
//              tens of entries
//   databases  one list each, its entries named by 16-bit numbers: 65,536
//              picture, sound or music entries of two 259-byte paths make
//              35 MB
#include <cstdint>

inline constexpr uint64_t kMaxGameDataFileBytes = uint64_t{256} << 20;
