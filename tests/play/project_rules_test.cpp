#include "play/project_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "project/system_data.h"

namespace {

TEST(ProjectRules, ANewProjectHasEveryOldBehaviourOff) {
  cSystemData project;
  project.SetDefaults();
  const cEngineRules r = EngineRulesOf(project);
  const cEngineRules none;
  EXPECT_EQ(std::memcmp(&r, &none, sizeof r), 0);
  EXPECT_EQ(PlayRulesOf(project).nStartTriggerOrder, 0);
}

TEST(ProjectRules, EachSwitchSetsItsRule) {
  const struct {
    int32_t cSystemData::*project;
    int32_t cEngineRules::*rule;
  } cases[] = {
      {&cSystemData::nCompat637, &cEngineRules::bProtectTiles},
      {&cSystemData::nCompat768, &cEngineRules::bKeepPlacePos},
      {&cSystemData::nCompat783, &cEngineRules::bOldMirrorMove},
      {&cSystemData::nCompat781, &cEngineRules::bKeepImpactAtCeiling},
      {&cSystemData::nCompat793, &cEngineRules::bGroundNudge},
      {&cSystemData::nCompat555, &cEngineRules::bThunderNoSpacing},
  };
  for (const auto& c : cases) {
    cSystemData project;
    project.SetDefaults();
    project.*c.project = 1;
    EXPECT_EQ(EngineRulesOf(project).*c.rule, 1);
  }
  cSystemData project;
  project.SetDefaults();
  project.nCompat697 = 1;
  project.bOption272 = 1;
  EXPECT_EQ(PlayRulesOf(project).nStartTriggerOrder, 1);
  EXPECT_EQ(EngineRulesOf(project).bKeepDyingCharas, 1);
}

}  // namespace
