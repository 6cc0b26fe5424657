#include "platform/synth_library.h"

#include "platform/synth.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <new>

namespace hostsynth {

namespace {

// The run-time name of the library that libfluidsynth-dev links against.
constexpr const char* kFluidLibraryFile = "libfluidsynth.so.3";

std::mutex g_fluidMutex;
std::string g_fluidFileOverride;
// One table per file opened; the tables never move, so a synthesizer
// keeps its own even when a test opens another file.
std::map<std::string, FluidLibrary> g_fluidOpened;

thread_local std::string* t_fluidCapture = nullptr;

// Called from inside the library, which no exception may cross: a message
// that finds no memory (a soundfont loaded with little left) is dropped.
void LogToCapture(int /*level*/, const char* message, void* /*data*/) noexcept {
  if (t_fluidCapture == nullptr || message == nullptr) return;
  try {
    if (!t_fluidCapture->empty()) *t_fluidCapture += "; ";
    *t_fluidCapture += message;
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

const FluidLibrary* OpenFluidLibrary(std::string* error) {
  std::lock_guard<std::mutex> lock(g_fluidMutex);
  const std::string file = g_fluidFileOverride.empty() ? kFluidLibraryFile : g_fluidFileOverride;
  auto found = g_fluidOpened.find(file);
  if (found != g_fluidOpened.end()) return &found->second;

  auto fail = [&](const std::string& what) -> const FluidLibrary* {
    if (error != nullptr) *error = what;
    return nullptr;
  };
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    return fail("cannot open the synthesizer library " + file +
                (why != nullptr ? " (" + std::string(why) + ")" : std::string()));
  }
  FluidLibrary library;
  std::string missing;
#define HOSTSYNTH_FLUID_FIND(name)                                       \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
  if (library.name == nullptr && missing.empty()) missing = #name;
  HOSTSYNTH_FLUID_FUNCTIONS(HOSTSYNTH_FLUID_FIND)
#undef HOSTSYNTH_FLUID_FIND
  if (!missing.empty()) {
    dlclose(handle);
    return fail("the synthesizer library " + file + " has no " + missing);
  }
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    library.fluid_set_log_function(level, LogToCapture, nullptr);
  return &g_fluidOpened.emplace(file, library).first->second;
}

void CaptureFluidLog(std::string* into) { t_fluidCapture = into; }

void SetSynthLibraryForTest(const std::string& name) {
  std::lock_guard<std::mutex> lock(g_fluidMutex);
  g_fluidFileOverride = name;
}

}  // namespace hostsynth
