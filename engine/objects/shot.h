#pragma once
// A shot: for now the moving-object base alone; the shot rules give it its
// own boxes and motion.
#include "engine/objects/object.h"

class cShot : public cObject {};
