#pragma once
// Entries that name a media file: pictures (Picture.dat), sound effects
// (Sound.dat) and music (Bgm.dat).  The default entry of each is cleared.
#include <cstdint>
#include <string>

#include "core/record.h"

// A display name, a file name and an extra value that nothing reads.
class cDbMediaEntry : public cRecord {
 public:
  std::string m_strName;
  int32_t m_nExtra = 0;
  std::string m_strFile;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void Load(cRecordFile& file) override;
};

// A picture that the picture command shows.
class cDbPicture : public cDbMediaEntry {};

// A sound effect: database index i plays place 16 + i of the sound table;
// entry 0 is none.
class cDbSound : public cDbMediaEntry {};

// A piece of music; Ogg or MIDI by the file's extension.
class cDbBgm : public cDbMediaEntry {};
