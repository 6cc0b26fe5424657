// data_dump: shows the project's data files as the player reads them.
//
//   data_dump kinds
//       the kinds known, each with its file in a project
//   data_dump print KIND FILE [--save OUT]
//       loads FILE as KIND and prints it as JSON (texts in UTF-8); with
//       --save, saves what was loaded to OUT at the current version
//   data_dump write-defaults FOLDER
//       makes FOLDER a project holding the program's defaults of every kind
//
// Paths are host paths; relative ones start at the working directory.
#include <cstdio>
#include <string>

#include "core/record_file.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "project/file_paths.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/json_writer.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: data_dump kinds\n"
               "       data_dump print KIND FILE [--save OUT]\n"
               "       data_dump write-defaults FOLDER\n");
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

int Print(const std::string& kindName, const std::string& file, const std::string& saveTo) {
  DataKind* kind = FindKind(kindName);
  if (kind == nullptr) {
    std::fprintf(stderr, "data_dump: unknown kind %s\n", kindName.c_str());
    return 2;
  }
  if (!kind->Load(text::Utf8ToCp932(file))) {
    std::fprintf(stderr, "data_dump: %s cannot be loaded as %s%s\n", file.c_str(), kind->Name(),
                 bNewerFileVersion != 0 ? " (newer version)" : "");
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
  if (!saveTo.empty() && !kind->Save(text::Utf8ToCp932(saveTo))) {
    std::fprintf(stderr, "data_dump: cannot write %s\n", saveTo.c_str());
    return 1;
  }
  return 0;
}

int WriteDefaults(const std::string& folder) {
  if (!host::IsDirectory(text::Utf8ToCp932(folder))) {
    std::fprintf(stderr, "data_dump: %s is not a folder\n", folder.c_str());
    return 1;
  }
  host::SetGameRoot(folder);
  CreateProjectFolders();
  int result = 0;
  for (const auto& kind : Kinds()) {
    const int32_t entry = kind->PathEntry();
    if (entry < 0) continue;
    if (!kind->SaveDefaults(g_FilePathTable[entry])) {
      std::fprintf(stderr, "data_dump: cannot write %s\n",
                   text::Cp932ToUtf8(g_FilePathTable[entry]).c_str());
      result = 1;
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // As the player reads its data: carriage returns dropped from texts.
  bStripCR = 1;
  RegisterAllKinds();

  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "kinds" && argc == 2) return ListKinds();
  if (command == "write-defaults" && argc == 3) return WriteDefaults(argv[2]);
  if (command == "print" && (argc == 4 || (argc == 6 && std::string(argv[4]) == "--save")))
    return Print(argv[2], argv[3], argc == 6 ? argv[5] : "");
  return Usage();
}
