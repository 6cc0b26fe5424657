#pragma once
// The files the player keeps for the user: how large a file of each kind
// may be, and the run report's line for one that is there but not used.
//
// Each limit is far above the largest file of its kind the player writes,
// so that only a file damaged or put there by hand goes beyond it; such a
// file is refused before it is read (RecordFileOpenRead's limit).
//   settings   Option.dat (36 bytes with the three-letter ranking name the
//              name dialog takes), Boot.dat (20), Window.dat (32)
//   save data  a story slot or Challenge.dat: about 9 KB (the flags, the
//              variables and the carried character), 16 bytes per
//              challenge stage (at most 9,999) and at most 552 per stage
//              result (two paths of 259 bytes); 32 MiB holds four times a
//              save with 10,000 stage results and a 2 MiB character
//   ranking    2,496 bytes with three-letter names; 100 names as long as
//              a settings file may hold make 6.4 MB
//   replay     the stage played, the input (at most 12 bytes a frame:
//              62 MB for 24 hours at 60 frames a second) and the save
//              data; 512 MiB is four times that with a 58 MB stage
#include <cstdint>
#include <string>

struct UserFileKind {
  const char* label;  // starts the report line
  uint64_t maxBytes;
};

inline constexpr UserFileKind kSettingsFile{"Settings", uint64_t{64} << 10};
inline constexpr UserFileKind kSaveDataFile{"Save data", uint64_t{32} << 20};
inline constexpr UserFileKind kRankingFile{"Ranking", uint64_t{32} << 20};
inline constexpr UserFileKind kReplayFile{"Replay", uint64_t{512} << 20};

struct FileNotRead;

// After a file of `kind` at `path` failed to load, `why` as its reader said:
// one line of the run report, the first time in the run for that path,
//   "<label> <path> : damaged; <instead>"
// with "newer than this program" or "damaged (N bytes, above the limit of
// M)" in place of "damaged" where that is why, and "not read: out of
// memory" (or "input/output error", ...) for a file not read for a cause
// outside it, which this run's saves then leave as it is.  Nothing when no
// regular file is there: a missing file is no fault.
void ReportUserFileNotRead(const UserFileKind& kind, const std::string& path,
                           const FileNotRead& why, const char* instead);
// Forgets which files were reported (for tests).
void ForgetReportedUserFiles();
