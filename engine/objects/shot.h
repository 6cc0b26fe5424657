#pragma once
// A shot: for now the moving-object base with its two character links
// (the character it aims at and its owner); the shot rules give it its
// own boxes and motion.
#include "engine/objects/object.h"

class cChara;

class cShot : public cObject {
 public:
  cChara* m_lpTarget = nullptr;
  cChara* m_lpParent = nullptr;
};
