#include "scene/frame_trace.h"

#include <utility>
#include <vector>

#include "core/report.h"
#include "scene/scene_manager.h"

namespace {

std::vector<std::pair<std::string, TraceFieldFn>>& Fields() {
  static std::vector<std::pair<std::string, TraceFieldFn>> fields;
  return fields;
}

}  // namespace

void RegisterTraceField(const std::string& name, TraceFieldFn fn) {
  for (auto& field : Fields()) {
    if (field.first == name) {
      field.second = fn;
      return;
    }
  }
  Fields().emplace_back(name, fn);
}

void ClearTraceFields() { Fields().clear(); }

std::string FrameTraceLine() {
  const cSceneManager& m = g_SceneManager;
  std::string line = Format("frame=%u kind=%d", g_nFrameCount, m.m_nKind);
  if (const cScene* scene = m.SceneOfKind(m.m_nKind))
    line += Format(" step=%d state=%d", scene->m_nStep, scene->m_nStepState);
  else
    line += " step=- state=-";
  for (const auto& [name, fn] : Fields()) {
    line += ' ';
    line += name;
    line += '=';
    if (fn != nullptr) line += fn();
  }
  return line;
}
