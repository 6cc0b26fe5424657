#include "media/sound/bgm_vox.h"

#include <new>

#include "core/checked.h"
#include "core/msgbox.h"
#include "platform/cp932_literal.h"

namespace {

bool g_libraryOverridden = false;
CREATEVOX g_libraryEntry = nullptr;

}  // namespace

CREATEVOX LoadVoxLibrary() { return g_libraryOverridden ? g_libraryEntry : CreateVox; }

void SetVoxLibraryForTest(CREATEVOX entry) {
  g_libraryOverridden = true;
  g_libraryEntry = entry;
}

void RestoreVoxLibraryForTest() {
  g_libraryOverridden = false;
  g_libraryEntry = nullptr;
}

int32_t cVox::Init() {
  m_lpCreateVox = LoadVoxLibrary();
  if (m_lpCreateVox == nullptr) {
    ErrorBox("oggの初期化に失敗！"_sj);
    return 0;
  }
  m_hModule = true;
  return 1;
}

void cVox::DestroyPlayers() {
  for (IVoxPlayer* p : m_lpPlayers)
    if (p != nullptr) p->Destroy();
  m_lpPlayers.clear();
  m_nCurrent = -1;
}

int32_t cVox::Create(int32_t n) {
  if (n < 0) n = 0;
  m_nChannels = n;
  DestroyPlayers();
  try {
    m_lpPlayers.assign(static_cast<size_t>(n), nullptr);
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
    return 0;
  }
  for (IVoxPlayer*& p : m_lpPlayers) {
    p = m_lpCreateVox != nullptr ? m_lpCreateVox() : nullptr;
    if (p == nullptr) {
      OutOfMemoryExit();
      return 0;
    }
  }
  return 1;
}

IVoxPlayer* cVox::Player(int32_t channel) const {
  if (channel < 0 || channel >= static_cast<int32_t>(m_lpPlayers.size())) return nullptr;
  return m_lpPlayers[static_cast<size_t>(channel)];
}

int32_t cVox::Play(int32_t channel, const std::string& path, int32_t loop) {
  if (path.empty()) return 0;
  Stop();
  if (m_lpPlayers.empty()) return 0;
  IVoxPlayer* player = CheckedAt(m_lpPlayers, channel);
  if (player == nullptr) return 0;
  player->Reset();
  if (player->Load(path)) {
    player->SetLoop(loop != 0 ? kVoxLoopEndless : 0);
    player->Play();
    m_nCurrent = channel >= 0 && channel < static_cast<int32_t>(m_lpPlayers.size()) ? channel : 0;
    return 1;
  }
  m_nCurrent = -1;
  return 0;
}

void cVox::Stop() {
  if (m_nCurrent < 0) return;
  if (IVoxPlayer* p = Player(m_nCurrent)) p->Stop();
  m_nCurrent = -1;
}

int32_t cVox::Release() {
  DestroyPlayers();
  const int32_t result = m_hModule ? 1 : 0;
  m_hModule = false;
  m_lpCreateVox = nullptr;
  return result;
}
