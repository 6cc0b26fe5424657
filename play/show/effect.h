#pragma once
// Animation effects and pictures: the two simple display objects of the
// stage besides messages.  An effect plays an Effect database animation
// once at a stage position (started by the effect command or where a hit
// landed); a picture shows a Picture database image in a drawing layer for
// a while.  Both live by value in the game scene's lists; the stage
// picture draws them every frame and drops one whose draw reports its end.
#include <cstdint>

#include "engine/objects/anim_seq.h"

struct DDSURFACEDATA;

// What the effect command gives an effect.
struct cEffectBlock {
  int32_t nEffect = 0;
  double dX = 0;
  double dY = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t bAlwaysAnimate = 0;
};

class cEffect {
 public:
  // From the effect command: the record's size decides whether it is
  // stretched.
  void Set(const cEffectBlock& block);
  void Set(int32_t effect, double x, double y, int32_t width, int32_t height,
           int32_t alwaysAnimate) {
    Set(cEffectBlock{effect, x, y, width, height, alwaysAnimate});
  }
  // At a hit: centred on the overlap of the two boxes (left, top, right,
  // bottom), enlarged by `scale` when the record is scalable, and jittered
  // by up to 4 pixels (times the scale) each way with the game's random
  // numbers.
  void Start(int32_t number, const double* boxA, const double* boxB, int32_t scale);
  // The sequencer plays the effect's prebuilt frame list from its start.
  void SetupAnim(int32_t number);
  // One drawn frame onto `target` (null: not drawn); the animation holds
  // while frozen unless it always animates.  1 when the effect is over.
  int32_t Draw(DDSURFACEDATA* target, int32_t frozen);

  int32_t m_nEffectNo = 0;
  double m_dEffX = 0;
  double m_dEffY = 0;
  int32_t m_nEffW = 0;
  int32_t m_nEffH = 0;
  int32_t m_bStretch = 0;
  cAnimSeq m_Anime;
  int32_t m_bAlwaysAnimate = 0;
};

class cPicture {
 public:
  // The picture command's values; a zoom other than 100 stretches it, and
  // a screen-fixed picture keeps its first screen position.
  void Set(int32_t number, double x, double y, int32_t width, int32_t height, int32_t screenFixed,
           int32_t layer, int32_t zoom, int32_t showMode, int32_t frames, int32_t countInWait,
           int32_t byId, int32_t id);
  // One drawn frame of `picture` onto `target` (null: not drawn).  1 when
  // its time has run out.
  int32_t Draw(DDSURFACEDATA* target, DDSURFACEDATA* picture, int32_t frozen);

  int32_t m_nPictureNo = 0;
  double m_dX = 0;
  double m_dY = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_bStretch = 0;
  int32_t m_nLayer = 0;
  int32_t m_nPicShowMode = 0;
  int32_t m_nPicTimeLeft = 0;
  int32_t m_bPicCountInWait = 0;
  int32_t m_bPicScreenFixed = 0;
  int32_t m_bPosStored = 0;
  int32_t m_nStoredX = 0;
  int32_t m_nStoredY = 0;
  int32_t m_bPicById = 0;
  int32_t m_nPicId = 0;
};
