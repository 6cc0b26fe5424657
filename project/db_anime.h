#pragma once
// Animation records: the frames of an animation, the free animations of
// Anime.dat and the animation sets of AnimeSet.dat (one animation per
// posture of a character, plus three cell offsets).
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"

// One frame of an animation.  A default frame is cleared with duration 1.
class cDbAnimeFrame : public cRecord {
 public:
  int32_t m_nPicture = 0;   // cell of the character's sheet
  int32_t m_nDuration = 1;  // tenths of a second
  int32_t m_bLock = 0;      // from this frame on, not interrupted unless forced

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// One animation: a free animation, or one posture of a set.
class cDbAnime : public cRecord {
 public:
  std::string m_strName;
  std::vector<cDbAnimeFrame> m_Frames;
  // Loaded, copied and saved; nothing here acts on them.
  int16_t m_sValue1 = 0;
  uint8_t m_bValue2 = 1;
  int16_t m_sValue3 = 0;

  // The default animation: cleared, one default frame, value 2 = 1.
  cDbAnime();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  // Replaces the frames with n default frames.
  void SetFrameCount(int32_t n);
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
};

// Reads an int32 count and that many frames into a fresh list.
bool LoadAnimeFrameList(std::vector<cDbAnimeFrame>& frames, cRecordFile& file);

constexpr int32_t kAnimePostureCount = 4;
// Names of postures 0 to 3: standing, moving while standing, flying,
// moving while flying.
extern const char* const g_AnimePostureNames[kAnimePostureCount];

// One animation set.
class cDbAnimeSet : public cRecord {
 public:
  std::string m_strName;
  // Cell offsets added to a character's picture under its settings 136,
  // 138 and 134.
  int32_t m_nOffset1 = 4;
  int32_t m_nOffset2 = 8;
  int32_t m_nOffset3 = 0;
  // At least the four postures; newer files may hold more.
  std::vector<cDbAnime> m_Postures;

  // The default set (SetDefaults).
  cDbAnimeSet();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;

 private:
  void ResizePostures(size_t count);
};
