#pragma once
// The computer characters and shots of each draw layer, in list order, so
// that a stage drawn in layers visits each object once a frame rather than
// once per layer.  An index holds while no character (or, for its shots,
// no shot) has been made, copied or destroyed since it was made: the
// list generations say so, and a walk that sees one change goes on over
// the list itself, as if there were no index.
#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "play/draw/object_draw.h"

class cLayerIndex {
 public:
  using NpcIt = std::list<cNpc>::iterator;
  using ShotIt = std::list<cShot>::iterator;

  // Indexes `list` by the layer of each character's depth.
  void IndexNpcs(std::list<cNpc>& list);
  void IndexShots(std::list<cShot>& list);
  // Nothing made, copied or destroyed since the index was made.
  bool NpcsHold() const { return m_bNpcs && m_nNpcGeneration == NpcListGeneration(); }
  bool ShotsHold() const { return m_bShots && m_nShotGeneration == ShotListGeneration(); }
  // The index is taken to hold again after its owner itself erased an
  // element it had already visited.
  void KeepNpcs() { m_nNpcGeneration = NpcListGeneration(); }
  // No index: the next use makes one.
  void Drop() { m_bNpcs = m_bShots = false; }

  const std::vector<NpcIt>& Npcs(int32_t layer) const { return m_Npcs[static_cast<size_t>(layer)]; }
  const std::vector<ShotIt>& Shots(int32_t layer) const {
    return m_Shots[static_cast<size_t>(layer)];
  }

 private:
  std::array<std::vector<NpcIt>, kDrawLayers> m_Npcs;
  std::array<std::vector<ShotIt>, kDrawLayers> m_Shots;
  uint64_t m_nNpcGeneration = 0;
  uint64_t m_nShotGeneration = 0;
  bool m_bNpcs = false;
  bool m_bShots = false;
};
