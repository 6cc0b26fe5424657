#include "content/flow_repeats.h"

namespace {

// One file is read at a time: one innermost scope serves.
cFlowRepeatsScope* g_pRepeats = nullptr;

}  // namespace

cFlowRepeatsScope::cFlowRepeatsScope() : previous_(g_pRepeats) { g_pRepeats = this; }
cFlowRepeatsScope::~cFlowRepeatsScope() { g_pRepeats = previous_; }

cFlowRepeatsScope* CurrentFlowRepeats() { return g_pRepeats; }
