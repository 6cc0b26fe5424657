#include "play/draw/layer_index.h"

void cLayerIndex::IndexNpcs(std::list<cNpc>& list) {
  for (std::vector<NpcIt>& layer : m_Npcs) layer.clear();
  for (auto it = list.begin(); it != list.end(); ++it)
    m_Npcs[static_cast<size_t>(DrawLayerOf(it->m_Def.m_nZ))].push_back(it);
  m_nNpcGeneration = NpcListGeneration();
  m_bNpcs = true;
}

void cLayerIndex::IndexShots(std::list<cShot>& list) {
  for (std::vector<ShotIt>& layer : m_Shots) layer.clear();
  for (auto it = list.begin(); it != list.end(); ++it)
    m_Shots[static_cast<size_t>(DrawLayerOf(it->m_Def.m_nZ))].push_back(it);
  m_nShotGeneration = ShotListGeneration();
  m_bShots = true;
}
