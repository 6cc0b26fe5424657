#pragma once
// The databases as the stage content records see them (content/
// database_view.h): the entry counts of g_Database's ten lists and its
// sword types' frame times.
#include "content/database_view.h"

// The view over g_Database.
const cDatabaseView& ProjectDatabaseView();

// Installs that view for the stage content records.  Start-up calls it
// before anything is loaded that keeps database indexes (and so do the
// tools); g_Database's construction does not, so that it touches nothing
// else while the program's globals are built.
void InstallProjectDatabaseView();
