#pragma once
// The kinds of data file the dump tool knows.  Each kind loads a file
// through the program's own loader, shows what was loaded, saves it again
// at the current version, and writes the program's defaults.
//
// Adding a kind: make its records printable (record_json.h) and register
// one DataKind in the registration function of its group.  A group lives in
// a file of its own and announces itself with a KindGroup object, so adding
// a group touches no other file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/data_dump/json_writer.h"

class DataKind {
 public:
  virtual ~DataKind() = default;
  // The name given on the command line.
  virtual const char* Name() const = 0;
  // The path-table entry of the kind's file in a project, or -1.
  virtual int32_t PathEntry() const = 0;
  // Loads a file (a program path) in place of what the kind held; 1 or 0.
  virtual int32_t Load(const std::string& path) = 0;
  // Writes the loaded data as keys of the open top object.
  virtual void Print(JsonWriter& json) = 0;
  // Saves the loaded data at the current version; 1 or 0.
  virtual int32_t Save(const std::string& path) = 0;
  // Saves what the program holds before it loads the file; 1 or 0.
  virtual int32_t SaveDefaults(const std::string& path) = 0;
};

void RegisterKind(std::unique_ptr<DataKind> kind);
const std::vector<std::unique_ptr<DataKind>>& Kinds();
// Matched without regard to case; null when unknown.
DataKind* FindKind(const std::string& name);

// A group of kinds, registered before main runs; RegisterAllKinds calls
// the groups in the order of their `order` numbers.
struct KindGroup {
  KindGroup(int32_t order, void (*registerKinds)());
};
void RegisterAllKinds();

// Makes the project folders in the game folder and writes there the
// program's defaults of every kind that has a file in a project (the kinds
// registered).  False when a file cannot be written; each is named on
// stderr.
bool WriteDefaultProject();
