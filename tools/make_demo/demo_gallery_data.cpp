// The gallery's database entries and music.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "platform/ogg_writer.h"
#include "project/database.h"
#include "project/effect_labels.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_gallery.h"
#include "tools/make_demo/demo_gallery_parts.h"
#include "tools/make_demo/demo_sounds.h"

namespace demo {
namespace {

// An effect entry of `kind` with the values the editor offers first.
template <class T, size_t N>
void AddKindEffects(std::vector<T>& list, const int32_t (&kinds)[N], const char* const* names,
                    const cParamLabel (*labels)[kEffectParamCount]) {
  for (int32_t kind : kinds) {
    T e;
    e.m_strName = names[kind - 1];
    e.m_nKind = kind;
    for (int32_t p = 0; p < kEffectParamCount; ++p) e.m_nParam[p] = labels[kind][p].m_sDefault;
    list.push_back(e);
  }
}

// Two bars of a tune, 22,050 Hz mono: soft sine notes with a short fade.
std::string GalleryOgg() {
  constexpr int32_t kRate = 22050;
  constexpr double kNotes[] = {523.25, 659.25, 783.99, 659.25, 587.33, 698.46, 880.0, 698.46};
  constexpr int32_t kNoteFrames = kRate / 4;
  std::vector<int16_t> samples;
  for (double hz : kNotes) {
    for (int32_t i = 0; i < kNoteFrames; ++i) {
      const double fade = std::min(1.0, (kNoteFrames - i) / 600.0);
      const double v = std::sin(2.0 * kPi * hz * i / kRate) * 6000.0 * fade;
      samples.push_back(static_cast<int16_t>(std::lround(v)));
    }
  }
  std::string out;
  if (!hostogg::EncodeVorbis(samples.data(), static_cast<int64_t>(samples.size()), 1, kRate, 0.1f,
                             out))
    out.clear();
  return out;
}

}  // namespace

void AddGalleryEntries(cDatabase& d) {
  d.m_CharaEffect.resize(kGalleryFirstDrawMode);
  AddKindEffects(d.m_CharaEffect, kGalleryDrawModes, CharaEffectKindNames, CharaEffectParamLabels);
  d.m_ScrEffect.resize(kGalleryFirstScreenEffect);
  AddKindEffects(d.m_ScrEffect, kGalleryScreenEffects, ScrEffectKindNames, ScrEffectParamLabels);
  d.m_Bgm.resize(kGalleryOggBgm + 1);
  d.m_Bgm[kGalleryMidiBgm].m_strName = "Gallery (MIDI)";
  d.m_Bgm[kGalleryMidiBgm].m_strFile = kGalleryMidiFile;
  d.m_Bgm[kGalleryOggBgm].m_strName = "Gallery (Ogg)";
  d.m_Bgm[kGalleryOggBgm].m_strFile = kGalleryOggFile;
}

bool WriteGalleryMusic() {
  const std::string ogg = GalleryOgg();
  return !ogg.empty() && MakeFolders({"bgm"}) && PutFile(kGalleryMidiFile, TitleMusic()) &&
         PutFile(kGalleryOggFile, ogg);
}

}  // namespace demo
