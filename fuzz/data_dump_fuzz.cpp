// Fuzz target: every kind of the data dump tool.  The input is a kind's
// name, a line feed, then the file.  The file is loaded as the tool loads
// it (against the rich project, texts without carriage returns), printed
// as JSON, loaded again keeping the texts as stored and saved at the
// current version.  What the program saved must load again, and saving that
// must give the same bytes: a fault otherwise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "fuzz/support/round_trip.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/json_writer.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

void PrintKind(DataKind& kind) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("version");
  json.Int(nFileVersion);
  kind.Print(json);
  json.EndObject();
}

[[noreturn]] void Fault(const DataKind& kind, const char* what) {
  fuzz::Fault("data_dump", std::string(kind.Name()) + ": " + what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t line = input.find('\n');
  if (line == std::string::npos || line > 32) return 0;
  DataKind* kind = FindKind(input.substr(0, line));
  if (kind == nullptr) return 0;

  fuzz::BeginRun();
  State().Restore();
  fuzz::WriteGameFile("data/stg4/input.dat", input.substr(line + 1));
  const std::string path = "data\\stg4\\input.dat";
  bStripCR = 1;
  if (kind->Load(path)) {
    PrintKind(*kind);
    bStripCR = 0;
    if (!kind->Load(path)) Fault(*kind, "loads once, not twice");
    if (fuzz::SavedLoadsBack(
            "data_dump", std::string(kind->Name()) + ": what was saved does not load",
            [&] { return kind->Save("saved.dat"); }, [&] { return kind->Load("saved.dat"); })) {
      PrintKind(*kind);
      if (!kind->Save("again.dat")) Fault(*kind, "what was loaded back cannot be saved");
      if (fuzz::ReadGameFile("saved.dat") != fuzz::ReadGameFile("again.dat"))
        Fault(*kind, "saved twice, two different files");
    }
  }
  // The kind keeps nothing of this run.
  kind->Load("none");
  bStripCR = 0;
  State().Restore();
  return 0;
}
