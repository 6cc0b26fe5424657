#include "play/draw/chara_anim.h"

#include "engine/objects/chara.h"
#include "engine/objects/hero.h"
#include "project/frame_tables.h"

int32_t UpdateCharaAnimes(cChara& chara, int32_t frozen) {
  if (!frozen) {
    chara.m_Anime.Tick();
    for (auto it = chara.m_AnimeList.begin(); it != chara.m_AnimeList.end();) {
      if (it->bPaused) {
        ++it;
        continue;
      }
      if (it->seq.Tick() == kAnimStepEnd) {
        it = chara.m_AnimeList.erase(it);
        continue;
      }
      --it->nRemain;  // 32-bit, wrapping
      ++it;
    }
  }
  for (const cCmdAnime& a : chara.m_AnimeList)
    if (!a.bPaused) return a.seq.GetFrame();
  return chara.m_Anime.GetFrame();
}

int32_t StepCharaEffect(cChara& chara, int32_t frozen) { return chara.StepEffect(frozen); }

int32_t TickGauge(const cChara& chara, cGaugeAnim& gauge) {
  if (gauge.nCount == 0 || chara.m_bDead) return 0;
  --gauge.nCount;
  if (gauge.nCount >= 60)
    gauge.dChange -= gauge.dStep;
  else
    gauge.dChange = 0;
  return 1;
}

void TickBoxDisplay(cHero& hero) {
  for (cBoxShow& box : hero.m_BoxDisplay) {
    if (box.nMode == 0) continue;
    if (++box.nBlink >= 32) box.nBlink = 0;
  }
}
