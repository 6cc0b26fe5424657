#pragma once
// The databases as the stage content records see them (content/
// database_view.h): the entry counts of g_Database's ten lists and its
// sword types' frame times.  Installed when g_Database is constructed.
#include "content/database_view.h"

// The view over g_Database.
const cDatabaseView& ProjectDatabaseView();
