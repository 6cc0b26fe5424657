// data_dump: shows the project's data files as the player reads them.
//
//   data_dump kinds
//       the kinds known, each with its file in a project
//   data_dump [--project FOLDER] print KIND FILE [--save OUT]
//       loads FILE as KIND and prints it as JSON (texts in UTF-8); with
//       --save, saves what was loaded to OUT at the current version.  With
//       --project, FOLDER's databases, System.dat, world map and common
//       palette are read first, as the player reads them, and FILE is read
//       against them; otherwise against the program's defaults.
//   data_dump write-defaults FOLDER
//       makes FOLDER a project holding the program's defaults of every kind
//   data_dump --project FOLDER coverage
//       the coverage report: for each vocabulary of the game data (command
//       kinds, triggers, condition kinds, draw modes, ...) every value with
//       how often FOLDER's flows and stages use it and where first, or
//       UNUSED.  Exit status 0 when every value is used, 3 when some value
//       is unused, 1 when the project cannot be read.
//
// The printout shows texts as the player reads them, without carriage
// returns; --save writes them as the file holds them, so that a file of
// the current version is saved byte for byte as it was.
//
// Paths are host paths; relative ones start at the working directory.
#include <cstdio>
#include <string>

#include "core/paths.h"
#include "core/record_file.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "project/database_view.h"
#include "project/file_paths.h"
#include "tools/data_dump/coverage_tally.h"
#include "tools/data_dump/coverage_walk.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/json_writer.h"
#include "tools/data_dump/project_load.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: data_dump kinds\n"
               "       data_dump [--project FOLDER] print KIND FILE [--save OUT]\n"
               "       data_dump write-defaults FOLDER\n"
               "       data_dump --project FOLDER coverage\n");
  return 2;
}

int ListKinds() {
  for (const auto& kind : Kinds()) {
    const int32_t entry = kind->PathEntry();
    const std::string path = entry >= 0 ? text::Cp932ToUtf8(g_FilePathTable[entry]) : "";
    std::printf("%s\t%s\n", kind->Name(), path.c_str());
  }
  return 0;
}

// A host path given on the command line as a program path.  Without a
// project the game folder is the working directory, and a path inside it
// stays as given; any other path (and every path once the game folder is
// to move to a project) is made absolute and trusted by the host file
// service wherever it lies.
bool ProgramPath(const std::string& hostPath, bool absolute, std::string& path) {
  path = text::Utf8ToCp932(hostPath);
  bool inside = !absolute && !IsAbsolutePath(path);
  for (const std::string& c : SplitPath(path)) inside = inside && c != "..";
  if (inside) return true;
  if (!host::TrustHostPath(hostPath, path) || path.size() > kMaxPathBytes) {
    std::fprintf(stderr, "data_dump: %s: the path is too long or cannot be spelt\n",
                 hostPath.c_str());
    return false;
  }
  return true;
}

int Print(const std::string& project, const std::string& kindName, const std::string& file,
          const std::string& saveTo) {
  DataKind* kind = FindKind(kindName);
  if (kind == nullptr) {
    std::fprintf(stderr, "data_dump: unknown kind %s\n", kindName.c_str());
    return 2;
  }
  std::string path;
  std::string savePath;
  const bool absolute = !project.empty();
  if (!ProgramPath(file, absolute, path) ||
      (!saveTo.empty() && !ProgramPath(saveTo, absolute, savePath)))
    return 1;
  if (!project.empty() && !LoadProject(project)) return 1;

  // As the player reads it: carriage returns dropped from texts.
  bStripCR = 1;
  nFileVersion = 0;
  if (!kind->Load(path)) {
    // As the player tells them apart: no file, a newer program's (the
    // version word read last is above this program's), or one it cannot
    // read (cut short, counts beyond its bytes, more fields or strings
    // than the kind registers).
    const bool newer = static_cast<uint32_t>(nFileVersion) > static_cast<uint32_t>(nDataVersion);
    const char* why = !host::IsFile(path) ? "no such file"
                      : newer             ? "newer version"
                                          : "damaged";
    std::fprintf(stderr, "data_dump: %s cannot be loaded as %s (%s)\n", file.c_str(), kind->Name(),
                 why);
    return 1;
  }
  std::string out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("kind");
  json.Utf8(kind->Name());
  json.Key("file");
  json.Utf8(file);
  json.Key("version");
  json.Int(nFileVersion);
  kind->Print(json);
  json.EndObject();
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (saveTo.empty()) return 0;

  // Saved from a reading that keeps the texts as they are stored.
  bStripCR = 0;
  const bool saved = kind->Load(path) && kind->Save(savePath);
  bStripCR = 1;
  if (!saved) {
    std::fprintf(stderr, "data_dump: cannot write %s\n", saveTo.c_str());
    return 1;
  }
  return 0;
}

int WriteDefaults(const std::string& folder) {
  std::string path;
  if (!host::TrustHostPath(folder, path) || !host::IsDirectory(path)) {
    std::fprintf(stderr, "data_dump: %s is not a folder\n", folder.c_str());
    return 1;
  }
  host::SetGameRoot(folder);
  return WriteDefaultProject() ? 0 : 1;
}

// The exit status of a report with unused values.
constexpr int kCoverageUnusedStatus = 3;

int Coverage(const std::string& project) {
  if (!LoadProject(project)) return 1;
  CoverageTally tally;
  if (!WalkCoverageProject(tally)) return 1;
  const std::string report = CoverageReport(tally);
  std::fwrite(report.data(), 1, report.size(), stdout);
  return tally.UnusedCount() == 0 ? 0 : kCoverageUnusedStatus;
}

}  // namespace

int main(int argc, char** argv) {
  bStripCR = 1;
  InstallProjectDatabaseView();
  RegisterAllKinds();

  std::string project;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--project") {
    project = argv[2];
    first = 3;
  }
  const int count = argc - first;
  const std::string command = count > 0 ? argv[first] : "";
  if (project.empty() && command == "kinds" && count == 1) return ListKinds();
  if (project.empty() && command == "write-defaults" && count == 2)
    return WriteDefaults(argv[first + 1]);
  if (!project.empty() && command == "coverage" && count == 1) return Coverage(project);
  if (command == "print" &&
      (count == 3 || (count == 5 && std::string(argv[first + 3]) == "--save")))
    return Print(project, argv[first + 1], argv[first + 2], count == 5 ? argv[first + 4] : "");
  return Usage();
}
