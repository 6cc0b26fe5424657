// The commands that stop the game: the game wait and the message.
#include <iterator>
#include <list>
#include <string>

#include "content/ed_cmd.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/state/engine_hooks.h"
#include "play/scene_game.h"
#include "play/show/display_cmds.h"
#include "play/show/message.h"

namespace {

constexpr int32_t kWaitFramesPerTenth = 6;
constexpr int32_t kSoundMessageOpen = 11;

// Tenths of a second as frames, held within 32 bits.
int32_t TenthsToFrames(int32_t tenths) {
  const int64_t frames = int64_t{tenths} * kWaitFramesPerTenth;
  if (frames > INT32_MAX) return INT32_MAX;
  if (frames < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(frames);
}

// The key of the character a message of position kind `pos` follows.
int32_t FollowKey(const cChara& chara, int32_t pos) {
  if (pos >= kPosAboveChara && pos <= kPosOnChara) return chara.m_nKey;
  if (pos >= kPosAboveHero && pos <= kPosOnHero) {
    const cHero* hero = TheHero();
    return hero != nullptr ? hero->m_nKey : 0;
  }
  return 0;
}

}  // namespace

int32_t CmdGameWait(cChara&, const cEdCmd& cmd) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr) return 0;
  const int32_t frames = TenthsToFrames(cmd.ParamOrZero(0));
  game->m_MessageList.emplace_back(kMessageTimer, std::string(), 0, 0, 0, kPosScreenCentre, 0, 0, 0,
                                   0, 0, 1, kShowForTime, frames, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  game->m_WaitParam.Set(kWaitGame, 0, frames, 0);
  game->StopGame(0);
  if (!game->m_MessageList.empty()) game->m_MessageList.pop_back();
  return 0;
}

int32_t CmdMessage(cChara& chara, const cEdCmd& cmd, int32_t chained) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr || game->m_bClosing) return 0;
  auto p = [&cmd](int32_t i) { return cmd.ParamOrZero(i); };
  std::list<cMessage>& list = game->m_MessageList;
  const int32_t erase = p(15);
  // Found by its ID: erased, set again in place (same size), or replaced
  // at its place in the list (another size).
  auto found = list.end();
  bool replaces = false;
  auto place = list.end();
  if (p(12)) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->m_bById && it->m_nId == p(13)) {
        found = it;
        break;
      }
  }
  if (found == list.end() && erase) return 0;
  if (found != list.end()) {
    if (erase) {
      found->ReleaseSurface();
      list.erase(found);
      return 0;
    }
    std::string text = cmd.m_strName;
    if (p(9)) cMessage::ExpandText(text);
    int32_t w = 0, h = 0;
    MeasureMessageText(w, h, text);
    if (w != found->m_nMsgW || h != found->m_nMsgH) {
      found->ReleaseSurface();
      place = list.erase(found);
      found = list.end();
      replaces = true;
    }
  }
  const int32_t frames = p(17) ? 1 : TenthsToFrames(p(7));
  const int32_t key = FollowKey(chara, p(0));
  std::list<cMessage>::iterator shown;
  if (found != list.end()) {
    found->Set(kMessageText, cmd.m_strName, 0, 0, 0, p(0), p(1), p(2), p(3), p(4), p(5), p(10),
               p(6), frames, p(8), key, chained, p(9), p(11), p(16), p(14), p(12), p(13), 1);
    shown = found;
  } else {
    shown = list.emplace(replaces ? place : list.end(), kMessageText, cmd.m_strName, 0, 0, 0, p(0),
                         p(1), p(2), p(3), p(4), p(5), p(10), p(6), frames, p(8), key, chained,
                         p(9), p(11), p(16), p(14), p(12), p(13));
  }
  if (!p(8)) return 0;
  switch (p(6)) {
    case kShowUntilKey:
      game->m_WaitParam.Set(kWaitMessage, 1, 0, chained);
      if (!chained && EngineHooks().requestSound) EngineHooks().requestSound(kSoundMessageOpen);
      break;
    case kShowForTime:
      game->m_WaitParam.Set(kWaitMessage, 0, frames, chained);
      break;
    default:
      break;
  }
  const cMessage* shownAt = &*shown;
  game->StopGame(1);
  // The message shown leaves with its surface, found again by its place in
  // memory: the loop's drawing may have ended it (its character gone).
  for (auto it = list.begin(); it != list.end(); ++it)
    if (&*it == shownAt) {
      it->ReleaseSurface();
      list.erase(it);
      break;
    }
  return 0;
}
