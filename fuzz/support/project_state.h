#pragma once
// The data globals of a project, taken once and put back before every run,
// so that no run sees what an earlier one loaded or changed.
//
// Take() copies them as they stand (after a target's set-up loaded the
// project it reads against); Restore() assigns the copies back and puts the
// palette lookup and the editor switches back too.
#include <memory>
#include <string>

namespace fuzz {

class ProjectState {
 public:
  ProjectState();
  ~ProjectState();
  ProjectState(const ProjectState&) = delete;
  ProjectState& operator=(const ProjectState&) = delete;

  void Take();
  void Restore() const;

 private:
  struct Copies;
  std::unique_ptr<Copies> copies_;
};

// Makes a project in a folder of its own (the program's defaults as
// data_dump write-defaults writes them, then the rich project of
// tests/tools/rich_project.h) and reads it as the player does: the ten
// databases and their tables, System.dat, the world map and the common
// palette.  The globals then hold the rich project.  The game folder is the
// process's one again afterwards.  False when a file cannot be written or
// read (named on stderr).
bool LoadRichProject();

// The bytes of a file of the rich project (a host path relative to its
// folder, '/' separators), kept by LoadRichProject; empty when unknown.
const std::string& RichProjectFile(const std::string& relative);
// The same of the program's defaults (before the rich files replaced them).
const std::string& DefaultProjectFile(const std::string& relative);

}  // namespace fuzz
