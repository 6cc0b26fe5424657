#include "scene/scene.h"

#include "core/report.h"
#include "core/winmsg.h"
#include "scene/scene_manager.h"

cScene::cScene() { m_StepTable = {&cScene::FadeInStep, &cScene::FadeOutStep}; }

cScene::~cScene() = default;

void cScene::Frame() { EnterAndStep(); }
void cScene::Enter() {}
void cScene::FadeIn() {}
void cScene::FadeOut() {}

void cScene::FadeInStep(cScene& scene) { scene.FadeIn(); }
void cScene::FadeOutStep(cScene& scene) { scene.FadeOut(); }

void cScene::SetStepTable(std::initializer_list<StepHandler> middle) {
  m_StepTable.clear();
  m_StepTable.push_back(&cScene::FadeInStep);
  m_StepTable.insert(m_StepTable.end(), middle.begin(), middle.end());
  m_StepTable.push_back(&cScene::FadeOutStep);
}

void cScene::EnterAndStep() {
  if (m_nStep == -1) {
    try {
      Enter();
    } catch (const char* text) {
      DebugLogPrintfClose(g_hMainWindow, "%s", text);
    }
    m_nStep = 0;
  }
  if (m_nStep < 0 || m_nStep >= static_cast<int32_t>(m_StepTable.size())) {
    DebugLogPrintf("scene step %d of %d", m_nStep, static_cast<int32_t>(m_StepTable.size()));
    return;
  }
  StepHandler handler = m_StepTable[static_cast<size_t>(m_nStep)];
  if (handler != nullptr) handler(*this);
}

void FinishSceneFadeOut(int32_t ownKind) {
  g_SceneManager.m_nEntryMode = ownKind;
  g_SceneManager.m_nKind = g_SceneManager.m_nNextKind;
}
