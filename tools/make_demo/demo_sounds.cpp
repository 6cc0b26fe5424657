#include "tools/make_demo/demo_sounds.h"

#include <vector>

#include "tests/media/sound/midi_builder.h"
#include "tests/media/sound/wav_builder.h"

namespace demo {
namespace {

constexpr uint32_t kRate = 22050;

enum Wave : int32_t { kSquare, kTriangle, kNoise };

// A tone gliding from one frequency to another, fading out at its end.
struct Tone {
  int32_t fromHz;
  int32_t toHz;
  int32_t ms;
  Wave wave;
};

// Cursor, decide, cancel, refused, pause, saved, switch, hit, miss,
// defeat, bounce, message, next message, time warning, clear, extra life,
// and a spare chime.
constexpr Tone kTones[kSystemSoundCount] = {
    {1200, 1200, 30, kSquare}, {880, 1320, 90, kSquare},     {660, 330, 90, kSquare},
    {180, 160, 160, kSquare},  {520, 1040, 120, kTriangle},  {660, 990, 200, kTriangle},
    {990, 740, 60, kSquare},   {400, 100, 80, kNoise},       {700, 80, 500, kTriangle},
    {300, 60, 200, kNoise},    {200, 900, 120, kTriangle},   {1320, 1320, 60, kTriangle},
    {990, 990, 40, kTriangle}, {1760, 1760, 150, kSquare},   {523, 1046, 600, kTriangle},
    {784, 1568, 400, kSquare}, {1046, 1046, 250, kTriangle},
};

std::vector<uint8_t> Render(const Tone& t) {
  const int32_t n = static_cast<int32_t>(kRate) * t.ms / 1000;
  std::vector<uint8_t> out;
  uint32_t phase = 0, noise = 0x1234567u;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t hz = t.fromHz + int64_t{t.toHz - t.fromHz} * i / n;
    phase += static_cast<uint32_t>(hz * 65536 / kRate);
    const int32_t p = static_cast<int32_t>(phase & 0xFFFF);
    int32_t v = 0;  // -64 .. 64
    if (t.wave == kSquare) {
      v = p < 0x8000 ? 48 : -48;
    } else if (t.wave == kTriangle) {
      v = (p < 0x8000 ? p : 0xFFFF - p) * 256 / 0x8000 - 128;
      v /= 2;
    } else {
      noise = noise * 1103515245u + 12345u;
      v = static_cast<int32_t>((noise >> 16) & 0x7F) - 64;
    }
    const int32_t fade = n - i < n / 4 ? (n - i) * 4 : n;  // last quarter fades out
    out.push_back(static_cast<uint8_t>(128 + v * fade / n));
  }
  return out;
}

}  // namespace

const char* const kSystemSoundFiles[kSystemSoundCount] = {
    "wave\\Cursor.wav", "wave\\Decide.wav",      "wave\\Cancel.wav", "wave\\Refuse.wav",
    "wave\\Pause.wav",  "wave\\Save.wav",        "wave\\Switch.wav", "wave\\Hit.wav",
    "wave\\Miss.wav",   "wave\\Defeat.wav",      "wave\\Bounce.wav", "wave\\Message.wav",
    "wave\\Next.wav",   "wave\\TimeWarning.wav", "wave\\Clear.wav",  "wave\\ExtraLife.wav",
    "wave\\Chime.wav",
};

std::string SystemSound(int32_t n) {
  return WavFile(WavChunk("fmt ", WavFmt(1, 1, kRate, 8)) +
                 WavChunk("data", Pcm8(Render(kTones[n]))));
}

std::string TitleMusic() {
  // A calm tune in C, a quarter note 96 ticks at 100 beats a minute: the
  // melody on channel 0 (a flute), a bass on channel 1 (strings).
  constexpr int kMelody[] = {72, 76, 79, 76, 74, 77, 81, 77, 76, 79, 84, 79, 77, 74, 72, 0};
  constexpr int kBass[] = {48, 53, 55, 48};
  std::string events = Tempo(0, 600000) + Ev(0, {0xC0, 73}) + Ev(0, {0xC1, 48}) +
                       Ev(0, {0xB0, 7, 90}) + Ev(0, {0xB1, 7, 70});
  uint32_t wait = 0;  // ticks since the last event
  for (int bar = 0; bar < 4; ++bar) {
    events += Ev(wait, {0x91, kBass[bar], 72});
    wait = 0;
    for (int beat = 0; beat < 4; ++beat) {
      const int note = kMelody[bar * 4 + beat];
      if (note == 0) {  // a rest
        wait += 96;
        continue;
      }
      events += Ev(wait, {0x90, note, 96}) + Ev(90, {0x80, note, 0});
      wait = 6;
    }
    events += Ev(wait, {0x81, kBass[bar], 0});
    wait = 0;
  }
  return Smf0(events + EndOfTrack(96));
}

}  // namespace demo
