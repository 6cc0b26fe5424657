#pragma once
// Standard MIDI files read whole and turned into one track (format 0) in
// which every event carries its own status byte.
//
// The image: "MThd", length 6, format 0, one track, the file's division
// (bytes 12..13); "MTrk" and the track length (bytes 14..21); then the
// events: a delta time as a variable-length quantity, an explicit status,
// and its data (channel messages 0xC0..0xDF one byte, other channel
// messages two; sysex F0 / F7 a variable-length length and the bytes; meta
// FF a type, a variable-length length and the bytes).  The last event is
// FF 2F 00.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kMidiImageHeader = 22;  // the first event of the image's track
// Files above this size are refused: the reader keeps a record per event.
constexpr size_t kMaxMidiFileBytes = 4u << 20;
constexpr uint32_t kMaxVarLen = 0x0FFFFFFF;

// Writes `value` as a variable-length quantity; returns its bytes (1..4),
// 0 (nothing written) for values above 0x0FFFFFFF.
int32_t WriteVarLen(uint8_t* out, uint32_t value);
// Reads a variable-length quantity from at most `available` bytes; returns
// the bytes read (1..4), 0 when the fourth byte still has its continuation
// bit or the bytes run out first.
int32_t ReadVarLen(const uint8_t* bytes, size_t available, uint32_t& value);

// One event of a track while the file is converted.
struct MIDIEVENTREC {
  uint64_t nTime = 0;   // absolute, in ticks
  uint32_t nData = 0;   // offset of its data in the file
  uint32_t nLength = 0; // data bytes
  uint8_t bStatus = 0;
  uint8_t bMetaType = 0;
};

class cMidiFile {
 public:
  // Reads and converts the file (through the host file service).  A file
  // that cannot be opened or checked is logged with its name and leaves no
  // image.
  explicit cMidiFile(const std::string& file);
  virtual ~cMidiFile();
  cMidiFile(const cMidiFile&) = delete;
  cMidiFile& operator=(const cMidiFile&) = delete;

  bool HasImage() const { return !m_Image.empty(); }
  const std::vector<uint8_t>& Image() const { return m_Image; }
  const std::string& Name() const { return m_strName; }
  // The end of the track data in the image: 22 + the stored track length.
  int32_t TrackEnd() const;

  // Checks a whole file ("MThd", header length 6, format 0 or 1, "MTrk"
  // first) and converts it: the image, or an empty one after the report
  // line naming the file and the fault.
  static std::vector<uint8_t> Validate(const std::vector<uint8_t>& file, const std::string& name);

 protected:
  void ReadFile(const std::string& file);

  std::vector<uint8_t> m_Image;
  std::string m_strName;
};
