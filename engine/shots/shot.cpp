#include "engine/shots/shot.h"

#include <algorithm>

#include "engine/objects/chara.h"

namespace {
uint64_t g_nShotGeneration = 1;
uint64_t g_nShotEraseMarks = 1;
}  // namespace

uint64_t ShotListGeneration() { return g_nShotGeneration; }
uint64_t ShotEraseMarks() { return g_nShotEraseMarks; }

void MarkShotErased(cShot& shot) {
  ++g_nShotEraseMarks;
  shot.m_bErased = 1;
}

cShot::cShot() { ++g_nShotGeneration; }

cShot::cShot(const cShot& other) : cObject(other) {
  ++g_nShotGeneration;
  CopyFields(other);
  LinkLike(other);
}

cShot& cShot::operator=(const cShot& other) {
  if (this == &other) return *this;
  ++g_nShotGeneration;
  DetachRefs();
  cObject::operator=(other);
  CopyFields(other);
  LinkLike(other);
  return *this;
}

cShot::~cShot() {
  ++g_nShotGeneration;
  DetachRefs();
}

void cShot::CopyFields(const cShot& o) {
  m_nOwnerKey = o.m_nOwnerKey;
  m_bShot = o.m_bShot;
  m_nRangeLeft = o.m_nRangeLeft;
  m_nLifeLeft = o.m_nLifeLeft;
  m_nMoveCount = o.m_nMoveCount;
  m_nSwordFrame = o.m_nSwordFrame;
  m_dAccel = o.m_dAccel;
  m_dMoveSpeed = o.m_dMoveSpeed;
  m_dShotVx = o.m_dShotVx;
  m_dShotVy = o.m_dShotVy;
  m_bAccel = o.m_bAccel;
  m_nTurnStep = o.m_nTurnStep;
  m_nTurnEnd = o.m_nTurnEnd;
  m_bTurnDone = o.m_bTurnDone;
  m_dWavePhase = o.m_dWavePhase;
  m_dWaveSin = o.m_dWaveSin;
  m_dWaveCos = o.m_dWaveCos;
  m_dHitL = o.m_dHitL;
  m_dHitT = o.m_dHitT;
  m_dHitR = o.m_dHitR;
  m_dHitB = o.m_dHitB;
  m_nHitOfsX = o.m_nHitOfsX;
  m_nHitOfsY = o.m_nHitOfsY;
  m_nHitW = o.m_nHitW;
  m_nHitH = o.m_nHitH;
  m_nBaseHitOfsX = o.m_nBaseHitOfsX;
  m_nBaseHitOfsY = o.m_nBaseHitOfsY;
  m_nBaseHitW = o.m_nBaseHitW;
  m_nBaseHitH = o.m_nBaseHitH;
  m_HitList = o.m_HitList;
  m_Def = o.m_Def;
  m_lpTarget = o.m_lpTarget;
  m_lpParent = o.m_lpParent;
  m_bErased = o.m_bErased;
  if (m_bErased) ++g_nShotEraseMarks;
  m_bCreditOwner = o.m_bCreditOwner;
  m_cCreditGroup = o.m_cCreditGroup;
}

bool HasBackRef(const cShotRefs& refs, const cShot* shot, int32_t kind) {
  return std::any_of(refs.begin(), refs.end(),
                     [&](const auto& e) { return e.first == shot && e.second == kind; });
}

namespace {
void AddRef(cChara* c, cShot* shot, int32_t kind) {
  if (c != nullptr && !HasBackRef(c->m_vLinkFrom2, shot, kind))
    c->m_vLinkFrom2.emplace_back(shot, kind);
}
void DropRef(cChara* c, cShot* shot, int32_t kind) {
  if (c == nullptr) return;
  auto& refs = c->m_vLinkFrom2;
  refs.erase(std::remove_if(refs.begin(), refs.end(),
                            [&](const auto& e) { return e.first == shot && e.second == kind; }),
             refs.end());
}
}  // namespace

void cShot::LinkLike(const cShot& o) {
  if (m_lpParent != nullptr && HasBackRef(m_lpParent->m_vLinkFrom2, &o, kShotRefOwner))
    AddRef(m_lpParent, this, kShotRefOwner);
  if (m_lpTarget != nullptr && HasBackRef(m_lpTarget->m_vLinkFrom2, &o, kShotRefTarget))
    AddRef(m_lpTarget, this, kShotRefTarget);
}

void cShot::LinkOwner() { AddRef(m_lpParent, this, kShotRefOwner); }
void cShot::LinkTarget() { AddRef(m_lpTarget, this, kShotRefTarget); }

void cShot::ClearTarget() {
  DropRef(m_lpTarget, this, kShotRefTarget);
  m_lpTarget = nullptr;
}

void cShot::DetachRefs() {
  DropRef(m_lpTarget, this, kShotRefTarget);
  DropRef(m_lpParent, this, kShotRefOwner);
}

void UnlinkShotRefs(cChara& chara) {
  for (auto& [shot, kind] : chara.m_vLinkFrom2) {
    if (shot == nullptr) continue;
    if (kind == kShotRefTarget && shot->m_lpTarget == &chara) shot->m_lpTarget = nullptr;
    if (kind == kShotRefOwner && shot->m_lpParent == &chara) shot->m_lpParent = nullptr;
  }
  chara.m_vLinkFrom2.clear();
}
