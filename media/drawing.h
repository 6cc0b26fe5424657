#pragma once
// The drawing layer, all of it.
#include "media/dd_collections.h"
#include "media/dd_fill.h"
#include "media/dd_globals.h"
#include "media/dd_image.h"
#include "media/dd_init.h"
#include "media/dd_palette.h"
#include "media/dd_surface.h"
#include "media/surface_lock.h"
