#pragma once
// The synthesizer's shared library, opened when the first synthesizer is
// made rather than linked: it pulls in some forty libraries of its own
// (sound servers, GLib, codecs) that a game without MIDI music never needs,
// and whose linking would otherwise slow every start.  Its functions are
// found by name once and kept in a table; the declarations and types come
// from the library's own header.  Only platform/ uses this.
#include <fluidsynth.h>

#include <string>

namespace hostsynth {

// Every function of the library the synthesizer calls.
#define HOSTSYNTH_FLUID_FUNCTIONS(X)                                                             \
  X(fluid_set_log_function)                                                                    \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum)                      \
  X(fluid_settings_setint) X(fluid_settings_str_equal) X(fluid_settings_dupstr) X(fluid_free)  \
  X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload) X(fluid_synth_get_sfont_by_id) \
  X(fluid_sfont_get_preset) X(fluid_synth_noteoff) X(fluid_synth_noteon)                       \
  X(fluid_synth_key_pressure) X(fluid_synth_cc) X(fluid_synth_program_change)                  \
  X(fluid_synth_channel_pressure) X(fluid_synth_pitch_bend) X(fluid_synth_sysex)               \
  X(fluid_synth_all_notes_off) X(fluid_synth_all_sounds_off) X(fluid_synth_system_reset)       \
  X(fluid_synth_write_float) X(fluid_synth_pin_preset) X(fluid_synth_unpin_preset)

struct FluidLibrary {
#define HOSTSYNTH_FLUID_MEMBER(name) decltype(&::name) name = nullptr;
  HOSTSYNTH_FLUID_FUNCTIONS(HOSTSYNTH_FLUID_MEMBER)
#undef HOSTSYNTH_FLUID_MEMBER
};

// The library's table, opened and filled on the first call (thread safe;
// it stays open for the rest of the run, its log routed to CaptureFluidLog).  Null, with the reason (UTF-8)
// in `error`, when the library cannot be opened or lacks a function; the
// next call tries again.
const FluidLibrary* OpenFluidLibrary(std::string* error);

// The library's log, once it is open: kept in `into` by the calling thread
// until it is called again with null; the other threads' messages (the
// audio thread's rendering) are dropped.
void CaptureFluidLog(std::string* into);

}  // namespace hostsynth
